#include "answers/today_request.h"

namespace answers {

today::Estimate estimateFor(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                            const today::Date& entry)
{
    calc::WindowTexts texts;
    for (const auto& [field, text] : entries)
        texts.entry(field) = text;
    return today::estimateToday(today::readInputs(texts.entries, separators), entry, request.today, *request.rules);
}

}  // namespace answers
