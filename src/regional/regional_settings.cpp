#include "regional_settings.h"

#include "regional/locale_separators.h"

namespace regional {

SystemSeparators readSystemSeparators()
{
    // As Qt Core's system locale gives them, from the table of its CLDR data:
    // the tool starts without loading Qt.
    const locale_table::Separators locale = localeSeparators(numericLocaleName());
    return usableSeparators(locale.decimal, locale.group);
}

calc::Separators systemSeparators()
{
    return readSystemSeparators().separators;
}

}  // namespace regional
