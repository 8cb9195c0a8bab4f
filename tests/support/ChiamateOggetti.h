// What a compiled object calls, as the linker sees it: every reference the
// object makes to a symbol it does not define, demangled, each with the
// function whose code holds it.  Read from the object's own symbol table and
// relocations (ELF, 64 bits), so that however a call is spelt in the source
// (a qualification, an alias, a macro, a mode in a variable, a source of any
// extension) what it calls is named.
#pragma once

#include <cxxabi.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct Chiamata {
    std::string Simbolo;   // demangled: "open", "std::filesystem::rename(...)"
    std::string Funzione;  // the function that references it, demangled; else the section's name
};

// A symbol's name demangled, a clone's mark (" [clone .cold]") removed; a C
// name as it is.
inline std::string Demangla(const std::string& nome) {
    int esito = 0;
    char* chiaro = abi::__cxa_demangle(nome.c_str(), nullptr, nullptr, &esito);
    std::string n = esito == 0 && chiaro ? chiaro : nome;
    std::free(chiaro);
    for (size_t clone; (clone = n.rfind(" [clone ")) != std::string::npos && n.back() == ']';) n.erase(clone);
    return n;
}

// The references `oggetto` makes to the symbols it does not define; false,
// with the reason in `errore`, when it is no relocatable object that can be
// read (one built for link-time optimisation holds no references yet).
inline bool LeggiChiamate(const std::filesystem::path& oggetto, std::vector<Chiamata>& chiamate, std::string& errore) {
    std::ifstream in(oggetto, std::ios::binary);
    auto leggi = [&in](uint64_t da, void* dove, size_t quanti) {
        in.seekg(static_cast<std::streamoff>(da));
        return static_cast<bool>(in.read(static_cast<char*>(dove), static_cast<std::streamsize>(quanti)));
    };
    Elf64_Ehdr testa{};
    if (!in || !leggi(0, &testa, sizeof testa) || std::memcmp(testa.e_ident, ELFMAG, SELFMAG) != 0 ||
        testa.e_ident[EI_CLASS] != ELFCLASS64 || testa.e_ident[EI_DATA] != ELFDATA2LSB || testa.e_type != ET_REL) {
        errore = "not a relocatable 64-bit ELF object";
        return false;
    }
    // Many sections (one per inline function) move their count and the
    // names' index into the first section's header.
    Elf64_Shdr prima{};
    if (!leggi(testa.e_shoff, &prima, sizeof prima)) {
        errore = "no section headers";
        return false;
    }
    const uint64_t numero = testa.e_shnum ? testa.e_shnum : prima.sh_size;
    const uint32_t indiceNomi = testa.e_shstrndx == SHN_XINDEX ? prima.sh_link : testa.e_shstrndx;
    std::vector<Elf64_Shdr> sezioni(numero);
    if (numero == 0 || !leggi(testa.e_shoff, sezioni.data(), numero * sizeof(Elf64_Shdr)) || indiceNomi >= numero) {
        errore = "unreadable section headers";
        return false;
    }
    auto contenuto = [&](const Elf64_Shdr& s) {
        std::string b(s.sh_type == SHT_NOBITS ? 0 : s.sh_size, '\0');
        if (!b.empty() && !leggi(s.sh_offset, b.data(), b.size())) b.clear();
        return b;
    };
    const std::string nomiSezioni = contenuto(sezioni[indiceNomi]);
    auto nome = [](const std::string& tabella, uint64_t i) {
        return i < tabella.size() ? std::string(tabella.c_str() + i) : std::string();
    };

    uint32_t tabella = 0;
    std::string estesi;  // the sections' indices beyond the header's field
    for (uint32_t i = 0; i < numero; ++i) {
        if (sezioni[i].sh_type == SHT_SYMTAB) tabella = i;
        if (sezioni[i].sh_type == SHT_SYMTAB_SHNDX) estesi = contenuto(sezioni[i]);
    }
    if (tabella == 0) {
        errore = "no symbol table";
        return false;
    }
    const std::string simboliGrezzi = contenuto(sezioni[tabella]);
    const std::string nomiSimboli = contenuto(sezioni[sezioni[tabella].sh_link]);
    std::vector<Elf64_Sym> simboli(simboliGrezzi.size() / sizeof(Elf64_Sym));
    std::memcpy(simboli.data(), simboliGrezzi.data(), simboli.size() * sizeof(Elf64_Sym));
    auto sezioneDi = [&](size_t k) -> uint64_t {
        if (simboli[k].st_shndx != SHN_XINDEX) return simboli[k].st_shndx;
        if ((k + 1) * 4 > estesi.size()) return SHN_UNDEF;
        uint32_t v;
        std::memcpy(&v, estesi.data() + k * 4, 4);
        return v;
    };

    // The functions of each section of code, by where they start.
    struct Funzione {
        uint64_t Inizio, Fine;
        std::string Nome;
    };
    std::map<uint64_t, std::vector<Funzione>> funzioni;
    for (size_t k = 1; k < simboli.size(); ++k)
        if (ELF64_ST_TYPE(simboli[k].st_info) == STT_FUNC && simboli[k].st_shndx != SHN_UNDEF)
            funzioni[sezioneDi(k)].push_back(
                {simboli[k].st_value, simboli[k].st_value + simboli[k].st_size, nome(nomiSimboli, simboli[k].st_name)});
    std::map<std::string, std::string> demanglati;
    auto chiaro = [&demanglati](const std::string& n) -> const std::string& {
        auto it = demanglati.find(n);
        if (it == demanglati.end()) it = demanglati.emplace(n, Demangla(n)).first;
        return it->second;
    };

    for (const Elf64_Shdr& r : sezioni) {
        if ((r.sh_type != SHT_RELA && r.sh_type != SHT_REL) || r.sh_link != tabella || r.sh_info >= numero) continue;
        const std::string destinazione = nome(nomiSezioni, sezioni[r.sh_info].sh_name);
        // The debugging information and the unwinding tables only point at code.
        if (destinazione.rfind(".debug", 0) == 0 || destinazione == ".eh_frame") continue;
        const std::string voci = contenuto(r);
        const size_t passo = r.sh_type == SHT_RELA ? sizeof(Elf64_Rela) : sizeof(Elf64_Rel);
        const auto& qui = funzioni[r.sh_info];
        for (size_t o = 0; o + passo <= voci.size(); o += passo) {
            Elf64_Rel v;
            std::memcpy(&v, voci.data() + o, sizeof v);
            const size_t k = ELF64_R_SYM(v.r_info);
            if (k == 0 || k >= simboli.size() || simboli[k].st_shndx != SHN_UNDEF) continue;
            const std::string simbolo = nome(nomiSimboli, simboli[k].st_name);
            if (simbolo.empty()) continue;
            const auto f = std::find_if(qui.begin(), qui.end(), [&](const Funzione& f) {
                return v.r_offset >= f.Inizio && v.r_offset < std::max(f.Fine, f.Inizio + 1);
            });
            std::string chi;
            if (f != qui.end())
                chi = chiaro(f->Nome);
            else if (destinazione.rfind(".text.", 0) == 0 && destinazione.find("._Z") != std::string::npos)
                chi = chiaro(destinazione.substr(destinazione.find("._Z") + 1));
            else
                chi = destinazione;
            chiamate.push_back({chiaro(simbolo), chi});
        }
    }
    std::sort(chiamate.begin(), chiamate.end(), [](const Chiamata& a, const Chiamata& b) {
        return std::tie(a.Simbolo, a.Funzione) < std::tie(b.Simbolo, b.Funzione);
    });
    chiamate.erase(std::unique(chiamate.begin(), chiamate.end(),
                               [](const Chiamata& a, const Chiamata& b) {
                                   return a.Simbolo == b.Simbolo && a.Funzione == b.Funzione;
                               }),
                   chiamate.end());
    return true;
}
