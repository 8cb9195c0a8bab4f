// Writes a sheet description of the statistics output (core/statistics/
// UscitaGriglia.h) as an .xlsx workbook of one sheet.  The workbook is built
// apart and replaces `file` only when complete (ScriviFileAtomico), never
// written through a link standing at the name.  Returns "" or the
// Italian reason of the failure (an existing file is then left whole).
#pragma once

#include <filesystem>
#include <string>

#include "core/statistics/UscitaGriglia.h"

std::string ScriviFoglioXlsx(const FoglioDescritto& foglio, const std::filesystem::path& file);
