/*
 * Turns the typed text into a number or a complaint, testing for emptiness first, then length,
 * then digits.
 */
#include "net/email_code.h"

#include "platform/base/strings.h"

namespace zorvers {

EmailCode::EmailCode(std::string_view typed) : complaint("invalid_code") {
    if (typed.empty())
        complaint = "empty_code";
    else if (typed.size() < 6)
        complaint = "code6";
    else if (typed.find_first_not_of("0123456789") == std::string_view::npos)
        number = ParseInt(typed);
}

}  // namespace zorvers
