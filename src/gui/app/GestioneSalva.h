// "Salva col nome:": the name-entry dialog every window uses to name a file.
// It shows a proposed name and hands back the typed one (lower-case letters,
// digits and blanks, at most 70 characters, blanks at both ends removed), or
// the empty string when the user gives up.  Each caller applies its own
// refusals.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
struct Programma;

class GestioneSalva : public QDialog {
    Q_OBJECT
public:
    GestioneSalva(Programma& p, const QString& proposto, QWidget* parent = nullptr);

    // The typed name after "OK", empty after "Annulla", Escape or the close box.
    QString TestoComando() const { return testoComando_; }

    // Shows the dialog modally with `proposto` and returns the typed name.
    static std::string Chiedi(Programma& p, const std::string& proposto, QWidget* parent);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void done(int risultato) override;

private:
    Programma& p_;
    QLineEdit* nome_;
    QLabel* motivo_;
    QString testoComando_;
};
