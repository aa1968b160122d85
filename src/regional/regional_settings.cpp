#include "regional_settings.h"

#include <QLocale>
#include <QString>

namespace regional {

SystemSeparators readSystemSeparators()
{
    const QLocale locale = QLocale::system();
    // An empty group separator means the locale does not group digits.
    return usableSeparators(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}

calc::Separators systemSeparators()
{
    return readSystemSeparators().separators;
}

}  // namespace regional
