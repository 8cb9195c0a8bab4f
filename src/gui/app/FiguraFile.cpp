/*
 * Decodes pictures from bytes already in memory: a failed read gives an empty array, and Qt, given
 * no format name, recognises the format from the content, not from the file's extension.
 */
#include "gui/app/FiguraFile.h"

#include <string>

#include "core/app/TestoFile.h"

namespace {

// The file's bytes, empty when it cannot be read.
QByteArray ByteFigura(const std::filesystem::path& file) {
    std::string byte;
    if (!LeggiByteFile(file, byte, MassimoFigura)) return {};
    return QByteArray::fromStdString(byte);
}

}  // namespace

QImage ImmagineDaFile(const std::filesystem::path& file) { return QImage::fromData(ByteFigura(file)); }

QPixmap FiguraDaFile(const std::filesystem::path& file) {
    QPixmap figura;
    figura.loadFromData(ByteFigura(file));
    return figura;
}
