#pragma once

namespace kalve {

class Grade;

// Asks for a file and writes every row of the grid (visible columns, captions as the first row,
// the grid's number and date formats) to it as an .xlsx spreadsheet. Throws kalve::Exception
// for an unsupported extension or a failed write.
void ExportaGridExcel(Grade &grade);

} // namespace kalve
