// The batch's file as the page offers it to be filled in.

#include "page_template.h"
#include "batch/today_csv.h"
#include "calc/fields.h"
#include "page_streams.h"

#include <emscripten.h>

#include <string>

// A template of the batch's file for the page to offer: a header with every
// column the batch reads (a name, the date of entry, the window's fields in
// its order) and one example row. The caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkCsvTemplate()
{
    std::string header = std::string(page::kNameColumn) + ";" + std::string(batch::kEntryDateColumn);
    std::string example = "Kowalski Jan;01.09.2000";
    for (const auto& field : calc::kEntryFields) {
        header += ";" + std::string(field.name);
        example += field.field == calc::EntryField::dochod_brutto ? ";6000"
            : field.field == calc::EntryField::lata_policja       ? ";25"
                                                                  : ";0";
    }
    return page::handedToPage(header + "\n" + example + "\n");
}
