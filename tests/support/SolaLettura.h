// A folder in which no file can be made, for the tests of a read-only data
// folder, whoever runs them.
#pragma once

#include <filesystem>
#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Runs `f` with `cartella` read-only (its write bits removed), then gives the
// bits back.  The super-user ignores the bits through the right to override
// them; that right is held per thread, so `f` runs on a thread of its own that
// has dropped it, and the failure it meets is the system's own, not a stand-in.
inline void ConCartellaSolaLettura(const std::filesystem::path& cartella, const std::function<void()>& f) {
    namespace fs = std::filesystem;
    fs::permissions(cartella, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::thread([&] {
        if (::geteuid() == 0) {
            __user_cap_header_struct testata{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct dati[2] = {};
            if (::syscall(SYS_capget, &testata, dati) == 0) {
                dati[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
                ::syscall(SYS_capset, &testata, dati);
            }
        }
        f();
    }).join();
    fs::permissions(cartella, fs::perms::owner_write, fs::perm_options::add);
}
