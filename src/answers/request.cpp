#include "answers/request.h"

namespace answers {

Answer answer(const Request& r)
{
    Answer a;
    switch (r.kind) {
    case AnswerKind::Click:
    case AnswerKind::Details: {
        std::optional<TodayAnswer> today;
        if (r.rules)
            today = answerToday(r.entries, r.separators, *r.rules, false);
        a.click = runClick(r.entries, r.separators, std::move(today), r.kind == AnswerKind::Details);
        break;
    }
    case AnswerKind::Projection: {
        std::optional<TodayAnswer> today;
        if (r.rules)
            today = answerToday(r.entries, r.separators, *r.rules, true);
        a.projection = runProjection(r.entries, r.separators, std::move(today));
        break;
    }
    case AnswerKind::Plan:
        try {
            a.plan = answerPlan(r.entries, r.separators, *r.rules, *r.rules->entry, *r.plan);
        } catch (const current_rules::InputError& e) {
            a.planRefused = e.what();
        }
        break;
    }
    return a;
}

}  // namespace answers
