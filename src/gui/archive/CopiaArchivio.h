// "Copia di riserva Dell'archivio:" / "Ripristina Archivio:": copies the
// master archive as "archivio.cna" into a folder of the user's choice, or
// puts such a copy back in place of the master once it proves to be an
// archive of this program.
#pragma once

#include <QDialog>
#include <QString>

class Domande;
class QLabel;
class QListWidget;
class QPushButton;
struct Programma;

class CopiaArchivio : public QDialog {
    Q_OBJECT
public:
    // `backup`: copy the master out; otherwise restore a copy over it.
    CopiaArchivio(Programma& p, Domande& d, bool backup, QWidget* proprietario = nullptr);

    // The folder the copy goes to or comes from (what "Sfoglia..." chooses).
    void ImpostaCartella(const QString& cartella);
    QString Cartella() const { return cartella_; }

private:
    void Sfoglia();
    void Copia();

    Programma& p_;
    Domande& domande_;
    bool backup_;
    QString cartella_;
    QLabel* percorso_;    // Dir1: the chosen folder
    QListWidget* file_;   // File1
    QPushButton* copia_;  // CommEseg
};

// Shows the window modally over `proprietario`.
void ApriCopiaArchivio(Programma& p, Domande& d, bool backup, QWidget* proprietario);
