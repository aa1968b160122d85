#include "service_end.h"

namespace current_rules {

std::optional<ServiceEndAge> serviceEndAge(const Law& law, const Date& day)
{
    const LawValue* v = law.on(Parameter::LatestServiceAge, day);
    if (v == nullptr || v->value == 0)
        return std::nullopt;
    return ServiceEndAge{static_cast<int>(v->value), v->source};
}

}  // namespace current_rules
