// Writers the source check of text misses, each in a function of its own,
// for the check of what objects call: it names every one of them (never
// linked into anything).
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/app/TestoFile.h"

using namespace std::filesystem;

void CopiaSenzaQualifica(const path& a, const path& b) { copy(a, b, copy_options::overwrite_existing); }

void ModoSpezzato(const char* p) {
    if (std::FILE* f = std::fopen(p,
                                  "r"
                                  "+"))
        std::fclose(f);
}

void FlussoInEOut(const std::string& p) {
    std::ifstream f;
    f.open(p, std::ios::in | std::ios::out);
}

bool ModoQtInUnNumero(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::OpenMode(2));
}

int Comando(const char* c) {
    std::FILE* f = ::popen(c, "w");
    return f ? ::pclose(f) : -1;
}

int Sistema(const char* c) { return std::system(c); }

void RinominaFs(const path& a, const path& b) { std::filesystem::rename(a, b); }

bool RinominaQDir(QDir& d, const QString& a, const QString& b) { return d.rename(a, b); }

bool RinominaQFile(const QString& a, const QString& b) { return QFile::rename(a, b); }

int RinominaC(const char* a, const char* b) { return std::rename(a, b) + ::rename(b, a); }

void RimuoviTutto(const path& a) { remove_all(a); }

void Collega(const path& a, const path& b) {
    create_hard_link(a, b);
    create_symlink(a, b);
}

// A reader through the program's opener: nothing to name.
bool Legge(const path& p, std::string& byte) {
    std::FILE* f = ApriFileInLettura(p);
    if (f) std::fclose(f);
    return LeggiByteFile(p, byte);
}
