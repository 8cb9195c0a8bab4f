// Pictures of the operations on two saved systems: "Unisci sistemi:" and
// "Confronta Colonne:" in its two wide layouts.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <random>

#include "core/system/SistemaRisultato.h"
#include "gui/program/Quintastella.h"
#include "gui/system/ConfrontaColonne.h"
#include "gui/system/UnisciColonne.h"
#include "screenshot/Foto.h"

namespace {

// Writes two random but repeatable systems to disk, then pictures the merge and compare windows
// over them. Each system is a pair of files sharing a name, one with the columns and one with the
// short description. Both pairs are written before any window is built. The merge window's result
// is only set as text, while the compare window is driven through its real controls.
void ScriviSistema(const ContestoFoto& c, const std::string& nome, int colonne, unsigned seme) {
    // The generator's sequence is fixed by the seed, so each run produces the same columns and the
    // pictures can be compared.
    std::mt19937 g(seme);
    std::string cna;
    std::array<int32_t, 51> stati{};
    for (int i = 0; i < colonne; ++i) {
        uint8_t numeri[5];
        int presi = 0;
        while (presi < 5) {
            const auto n = static_cast<uint8_t>(1 + g() % 20);
            // The search covers only the numbers already taken, and a repeat is drawn again. After
            // 5 and 12, another 5 is found, so presi stays at 2.
            if (std::find(numeri, numeri + presi, n) == numeri + presi) numeri[presi++] = n;
        }
        std::sort(numeri, numeri + 5);
        char riga[15];
        ScriviRigaColonna(numeri, riga);
        // The row is appended by length, so it needs no closing zero. With the line end each
        // column takes 17 bytes, 2040 for 120 columns.
        cna.append(riga, 15).append("\r\n");
        for (uint8_t n : numeri) stati[n] = 1;
    }
    // Binary mode keeps the line ends exactly as built. The temporary stream closes at the end of
    // the statement, so the file is complete before the next step.
    std::ofstream(c.cartella / "quv" / (nome + ".cna"), std::ios::binary) << cna;
    std::ofstream(c.cartella / "quv" / (nome + ".sse"), std::ios::binary)
        << TestoSistemaCorto(colonne, RigaStati(stati), "Sistema Colonnare");
}

void Fotografa(ContestoFoto& c) {
    ScriviSistema(c, "primo", 120, 1);
    ScriviSistema(c, "secondo", 80, 2);

    UnisciColonne unione(c.programma, c.principale.Messaggi(), {});
    unione.show();
    Salva(&unione, "UnisciColonne");
    // As it looks after a merge of the two.
    unione.findChild<QLabel*>("Labnome_0")->setText("1° Sistema = primo.cna\n   colonne =  120");
    unione.findChild<QLabel*>("Labnome_1")->setText("2° Sistema = secondo.cna\n   colonne =  80");
    unione.findChild<QLabel*>("Labnome_2")->setText("unito.cna");
    // The figures agree with the labels above: 120 + 80 = 200 columns, shown as 187 and 13.
    unione.findChild<QLabel*>("Labnome_3")->setText(" 187");
    unione.findChild<QLabel*>("Labnome_5")->setText(" 13");
    for (const char* nome : {"CommElimina_0", "CommElimina_1", "CommElimina_2", "CommElimina_4"})
        unione.findChild<QPushButton*>(nome)->setEnabled(false);
    Salva(&unione, "UnisciColonne_unito");

    ConfrontaColonne confronta(c.programma, c.principale.Messaggi(), {});
    confronta.show();
    Salva(&confronta, "ConfrontaColonne");
    auto* operatore = confronta.findChild<QComboBox*>("ComboS1_3");
    operatore->setCurrentIndex(operatore->findText("Sostituzione di Segni"));
    // Setting the index from code does not emit activated, so it is emitted by hand for the window
    // to react.
    emit operatore->activated(operatore->currentIndex());
    auto* primo = confronta.findChild<QComboBox*>("ComboS1_0");
    // This entry is found by its item data, not by its visible text as the operator is.
    primo->setCurrentIndex(primo->findData("primo"));
    emit primo->activated(primo->currentIndex());
    confronta.findChild<QPushButton*>("ComMostra_0")->click();
    Salva(&confronta, "ConfrontaColonne_sostituzione");
    operatore->setCurrentIndex(operatore->findText("OR"));
    emit operatore->activated(operatore->currentIndex());
    Salva(&confronta, "ConfrontaColonne_or");
}

static RegistraFoto registra("operazioni", Fotografa);

}  // namespace
