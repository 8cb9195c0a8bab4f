// Pictures of the data folder, read through the program's one reader
// (LeggiByteFile): a picture's name that stands for no regular file (a pipe,
// a device, a folder) is refused at once instead of waited on, and a link the
// user made to a picture reads as the picture.  Never load a picture of the
// data folder by its name.
#pragma once

#include <QImage>
#include <QPixmap>
#include <cstddef>
#include <filesystem>

// The cap of a picture's file: far above any picture a coupon shows.
inline constexpr size_t MassimoFigura = size_t{64} << 20;  // 64 MiB

// The picture in `file`; a null one when the file cannot be read or holds no
// picture.
QImage ImmagineDaFile(const std::filesystem::path& file);
QPixmap FiguraDaFile(const std::filesystem::path& file);
