// Writes a sheet description of the statistics output (core/statistics/
// UscitaGriglia.h) as an .xlsx workbook of one sheet.  The workbook is built
// beside `file` and renamed over it only when complete.  Returns "" or the
// Italian reason of the failure (an existing file is then left whole).
#pragma once

#include <filesystem>
#include <string>

#include "core/statistics/UscitaGriglia.h"

std::string ScriviFoglioXlsx(const FoglioDescritto& foglio, const std::filesystem::path& file);
