#include "gui/app/IconaProgramma.h"

QIcon IconaProgramma() {
    // qs_gui is a static library: the pictures' object is linked only when named.
    Q_INIT_RESOURCE(IconaProgramma);
    QIcon icona;
    for (const char* lato : {"48", "128", "256"}) icona.addFile(QString(":/icona/%1.png").arg(lato));
    return icona;
}
