// Times orcus's own spreadsheet importer on a workbook, as a peer of our
// reader in bench/common/workbook/compare-workbooks: loads the file into orcus's document
// and reads every cell of the first sheet's data range, as our reader does.
// Prints "seconds cells".
#include <chrono>
#include <cstdio>
#include <exception>
#include <ixion/address.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.xlsx\n", argv[0]);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        orcus::spreadsheet::document document({1048576, 16384});
        orcus::spreadsheet::import_factory factory(document);
        orcus::orcus_xlsx loader(&factory);
        loader.read_file(argv[1]);

        long cells = 0;
        double sum = 0;
        if (const orcus::spreadsheet::sheet* sheet = document.get_sheet(0)) {
            const ixion::abs_range_t range = sheet->get_data_range();
            const ixion::model_context& model = document.get_model_context();
            for (ixion::row_t row = 0; row <= range.last.row; ++row)
                for (ixion::col_t col = 0; col <= range.last.column; ++col) {
                    const ixion::abs_address_t address(0, row, col);
                    if (model.get_celltype(address) == ixion::celltype_t::numeric)
                        sum += model.get_numeric_value(address);
                    ++cells;
                }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.4f %ld\n", seconds, cells);
        std::fprintf(stderr, "sum %g\n", sum);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
