/*
 * Fetches the privacy page over HTTP, cuts it down to its body and keeps a copy in storage. The
 * constructor starts from the cached copy if that is long enough, and requests the page either
 * way. While the text is still the placeholder, a frame listener repeats the request at intervals.
 * The first successful reply removes that listener, whatever the length of its body.
 */
#include "privacy/PrivacyText.h"

#include "platform/CountedText.h"
#include "platform/Platform.h"
#include "privacy/PlatformPrivacy.h"

#include <array>

namespace tw {
namespace {

constexpr int CALL_TRY_EVERY_SEC = 240; // frames between two requests
constexpr int CALL_TRY_MAX = 5;
constexpr std::ptrdiff_t MIN_TEXT_LEN = 3000;
constexpr std::string_view DIRECTORY = "privacyPolicyTarvolin";
constexpr std::size_t largestPage = 256 << 10;
constexpr int cleaningPasses = 500;
constexpr auto none = std::string::npos;

FilePath cacheFile() {
    return {Folder::Storage, std::string(DIRECTORY) + "/privacypolicy.ptx"};
}

// Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
// so "é" counts once though it takes two bytes.
bool longEnough(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }) >= MIN_TEXT_LEN;
}

/// One replacement of the clean-up. It keeps track of its first match, because searching the whole page in every
/// pass would hold up a frame.
struct Rule {
    std::string_view pattern;
    std::string_view replacement;
    std::size_t first = none;

    /// `removed` bytes at `at` have just been replaced by `added` bytes.
    void follow(std::string_view text, std::size_t at, std::size_t removed, std::size_t added) {
        // A match that ends before the change is still the first one.
        if (first != none && first + pattern.size() <= at)
            return;
        // A match that the change creates must touch the new bytes, so looking one pattern's
        // length to either side is enough. Failing that, a match behind the change just moves:
        // with 2 bytes removed at 10 and none added, 50 becomes 48. The long search is left for a
        // match that the change itself destroyed.
        const std::size_t from = at - std::min(at, pattern.size());
        if (const auto near = text.substr(0, at + added + pattern.size()).find(pattern, from); near != none)
            first = near;
        else if (first != none)
            first = first >= at + removed ? first - removed + added : text.find(pattern, from);
    }
};

std::string cleaned(std::string text) {
    std::array<Rule, 4> rules{{{"  ", ""}, {"\t", ""}, {"<br /><br />", "<br />"}, {"<br />", ""}}};
    for (Rule& rule : rules)
        rule.first = text.find(rule.pattern);
    // Each pass applies each rule at most once, so the work is bounded, and a page with very many
    // matches keeps some of them. Pairs of spaces vanish whole: three spaces leave one, four leave
    // none.
    for (int pass = 0; pass < cleaningPasses; ++pass) {
        for (const Rule& applied : rules) {
            // Copied, because follow() below also moves `applied`, which is one of the same rules.
            const std::size_t at = applied.first;
            if (at == none)
                continue;
            text.replace(at, applied.pattern.size(), applied.replacement);
            for (Rule& rule : rules)
                rule.follow(text, at, applied.pattern.size(), applied.replacement.size());
        }
    }
    // Both body tags stay in the text. A tag that is not found leaves its side uncut.
    constexpr std::string_view bodyEnd = "</body>";
    if (const auto start = text.find("<body>"); start != none)
        text.erase(0, start);
    if (const auto end = text.find(bodyEnd); end != none)
        text.resize(end + bodyEnd.size());
    return text;
}

} // namespace

PrivacyText::PrivacyText(const ServiceContext& context, const std::string& pageAddress)
    : EventDispatcher(context.stage), context_(context),
      address_(pageAddress + '?' + PlatformPrivacy(context.platform.device).query()) {
    on(events::EnterFrame, this, &PrivacyText::efLoadingTextFromServer);
    if (const auto cached = readCountedText(context.platform.files, cacheFile()); cached && longEnough(*cached))
        text_ = *cached;
    getTextFromHtml();
}

void PrivacyText::getTextFromHtml() {
    const HttpRequest request{.url = address_, .maxReplyBytes = largestPage};
    requests_.push_back(context_.platform.http.send(request, [this](const HttpReply& reply) {
        if (!reply.ok()) {
            context_.platform.log.debug("[PrivacyPolicy] no privacy text: " + reply.error);
            return;
        }
        off(events::EnterFrame, this);
        text_ = TXT_PLEASE_CONNECT;
        // The raw reply is measured, before the clean-up shortens it.
        if (longEnough(reply.body)) {
            text_ = cleaned(repairedUtf8(reply.body));
            writeCountedText(context_.platform.files, cacheFile(), text_);
        }
    }));
}

// The frame count stands still once a real text is there. With the constructor's request this
// makes at most six requests, 240 frames or more apart.
void PrivacyText::efLoadingTextFromServer() {
    if (text_ != TXT_PLEASE_CONNECT || repeats_ >= CALL_TRY_MAX || ++framesWaited_ < CALL_TRY_EVERY_SEC)
        return;
    framesWaited_ = 0;
    ++repeats_;
    getTextFromHtml();
}

} // namespace tw
