#include "core/data/player_name.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace zorvers {

namespace {

// PCRE2 classifies by its own tables of the Unicode character database. Many scripts write a letter as a base and
// the marks on it (a Devanagari vowel sign, a decomposed accent), so a letter here takes the marks that follow it.
constexpr std::string_view kPattern = R"(^(?:\p{L}\p{M}*)+[ 0-9\x{6F0}-\x{6F9}]*(?:\p{L}\p{M}*)*$)";

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

const pcre2_code& NamePattern() {
    static const std::unique_ptr<pcre2_code, CodeDeleter> pattern = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern.data()), kPattern.size(),
                                         PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
        if (!code) throw std::logic_error("The pattern of names does not compile");
        return std::unique_ptr<pcre2_code, CodeDeleter>(code);
    }();
    return *pattern;
}

}  // namespace

bool IsWellFormedName(std::string_view name) {
    const pcre2_code& pattern = NamePattern();
    const std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(
        pcre2_match_data_create_from_pattern(&pattern, nullptr));
    // A text that is not UTF-8 makes the match fail with an error, which refuses it like any other mismatch.
    return pcre2_match(&pattern, reinterpret_cast<PCRE2_SPTR>(name.data()), name.size(), 0, 0, match.get(), nullptr) >=
           0;
}

}  // namespace zorvers
