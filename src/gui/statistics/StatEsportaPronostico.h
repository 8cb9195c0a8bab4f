// "Esporta sul Pronostico:" (StatEsportaPronostico), modal: the numbers of
// the rows "Riga iniziale:" .. "Riga finale:" of a table of the 50 numbers,
// in the order the table shows them, become the numbers in play, added to
// the forecast ("Aggiungi ai numeri già presenti") or replacing it.  The
// table is that of StatAnalisi3 (ParametroComune 1) or of StatAnalisi4 (2,
// computed in number order when that window is closed).  The developed
// result stays.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class FinestraPrincipale;
struct Programma;

class StatEsportaPronostico : public QDialog {
    Q_OBJECT
public:
    // `righe`: the column-0 texts of the source table's rows, in the order shown.
    StatEsportaPronostico(Programma& p, std::vector<std::string> righe, QWidget* parent = nullptr);
    // The choice of a list: the start never passes the end.
    void ScegliRiga(int lista, int riga);
    void EsportaRigheSulPronostico();

signals:
    void PronosticoSostituito();

private:
    Programma& p_;
    std::vector<std::string> righe_;
    QComboBox* combo1_[2];
    QCheckBox* check1_;
};

// The column-0 texts of the source `fonte` (FonteEsportazione) of the main window.
std::vector<std::string> RigheFonteEsportazione(FinestraPrincipale& f, int fonte);
// After a copy into the forecast: one turn of the message loop, then the
// forecast window shows the new forecast and leaves a re-working.
void MostraPronosticoSostituito(FinestraPrincipale& f);
// ParametroComune = `fonte`, then the window, modal.
void ApriEsportaPronostico(FinestraPrincipale& f, int fonte);

inline constexpr int FonteEsportazioneCicli = 1;
inline constexpr int FonteEsportazioneFrequenze = 2;
