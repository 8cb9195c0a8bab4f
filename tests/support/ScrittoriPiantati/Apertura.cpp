// An allowed file: its allowed opener, and an overload of it that the
// allowance does not cover.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

std::FILE* ApriFileNuovo(const std::filesystem::path& file) {
    const int d = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return d < 0 ? nullptr : ::fdopen(d, "wb");
}

std::FILE* ApriFileNuovo(const char* file) {
    const int d = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    return d < 0 ? nullptr : ::fdopen(d, "wb");
}
