// A folder in which no file can be made, for the tests of a read-only data
// folder, whoever runs them.
#pragma once

#include <filesystem>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, `cartella` is read-only: its write bits are removed, and
// they come back when it goes.  The super-user ignores the bits through the
// right to override them, which the calling thread gives up meanwhile (and
// takes back after), so the failure a test meets is the system's own, not a
// stand-in.  The windows' tests can use it too: it stays on their thread.
class CartellaSolaLettura {
public:
    explicit CartellaSolaLettura(std::filesystem::path cartella) : cartella_(std::move(cartella)) {
        namespace fs = std::filesystem;
        fs::permissions(cartella_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (::geteuid() == 0) ScambiaDiritto(false);
    }
    ~CartellaSolaLettura() {
        if (::geteuid() == 0) ScambiaDiritto(true);
        std::filesystem::permissions(cartella_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    CartellaSolaLettura(const CartellaSolaLettura&) = delete;
    CartellaSolaLettura& operator=(const CartellaSolaLettura&) = delete;

private:
    // The capability calls act on the calling thread only.
    static void ScambiaDiritto(bool attivo) {
        __user_cap_header_struct testata{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct dati[2] = {};
        if (::syscall(SYS_capget, &testata, dati) != 0) return;
        if (attivo)
            dati[0].effective |= dati[0].permitted & (1u << CAP_DAC_OVERRIDE);
        else
            dati[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &testata, dati);
    }
    std::filesystem::path cartella_;
};
