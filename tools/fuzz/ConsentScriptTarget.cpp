/*
 * Feeds start-up with consent scripts, either generated from word lists or taken from the demo
 * asset, and half of them damaged further. Each script is launched once or twice, poked at with
 * random input and given some frames. After that the game must either be asking the player
 * something or have finished starting up; if it does neither, an exception carrying the script
 * reports it. All choices come from the one Mutator that the writer and the target share.
 */
#include "fuzz/Targets.h"
#include "privacy/CtrlEU.h"

namespace tw {
namespace {

using Words = std::vector<std::string>;

/// Writes well-formed scripts that do odd things, since mutation alone seldom gets past the syntax.
class ScriptWriter {
public:
    explicit ScriptWriter(Mutator& dice) : dice_(dice) {}

    std::string script() {
        // No word in the lists below holds a quote or a brace, so the quoted values and nested
        // groups written here stay balanced. Breaking the syntax is left to the mutation
        // afterwards.
        std::string text = dice_.oneIn(3) ? "onStart:'" + commands(0) + "', " : "";
        text += dice_.oneIn(4) ? dice_.pick(ownParts_) + path() + ":'" + dice_.pick(values_) + "' " : "";
        text += "popup_group:{ ";
        // The three popups are always written, so that a goto to one of them has somewhere to
        // land.
        for (const char* popupName : {"a", "b", "popup_parents_flag"})
            text += std::string(popupName) + ":{ " + several(6, [this] { return element(); }) + "} ";
        return text + "}";
    }

private:
    template <class Writer>
    std::string several(std::size_t most, Writer write) {
        std::string text;
        // The count is drawn once, before the first piece, and is at least 1, so no group or
        // command list comes out empty.
        for (std::size_t count = 1 + dice_.below(most); count > 0; --count)
            text += write();
        return text;
    }

    std::string path() { return (dice_.oneIn(4) ? dice_.pick(parts_) : "") + dice_.pick(properties_); }
    std::string reference() { return dice_.oneIn(3) ? dice_.pick(globals_) : dice_.pick(elements_) + '.' + path(); }
    std::string word() { return dice_.oneIn(3) ? reference() : dice_.pick(values_); }

    std::string element() {
        const auto pair = [this] {
            if (dice_.oneIn(3))
                return dice_.pick({"onStart", "onPress", "onEf"}) + ":'" + commands(0) + "', ";
            // The commands inside the link start at depth 3, where no further brackets are
            // written, so the link's own closing bracket is the first one after them.
            if (dice_.oneIn(6))
                return "text:'See <a color=0x" + word() + " textSize=" + word() + " onPress=[" + commands(3) +
                       "]>this</a> now', ";
            return path() + ":'" + dice_.pick(values_) + "', ";
        };
        return dice_.pick(elements_) + ":{" + several(7, pair) + "} ";
    }

    std::string commands(int depth) {
        return several(3, [this, depth]() -> std::string {
            // Cases 6 and 7 nest another list, and from depth 3 on they can no longer be drawn,
            // which ends the recursion. The numbers 2 to 5 have no case and fall to the plain
            // assignment, making it the commonest command.
            switch (dice_.below(depth < 3 ? 8 : 6)) {
            case 0:
                // The name b stands twice to be drawn twice as often. The last three names belong
                // to no popup that script() writes.
                return "goto=" + dice_.pick({"a", "b", "b", "popup_parents_flag", "game", "privacy", "lost"}) + "; ";
            case 1: return dice_.pick({"save=", "tr=", "btnMainConsent="}) + word() + "; ";
            case 6:
                return "if(" + word() + dice_.pick({"==", "!=", ">=", "<"}) + word() + ")[" + commands(depth + 1) +
                       "] ";
            case 7: return "[" + commands(depth + 1) + "]; ";
            default: return reference() + '=' + word() + "; ";
            }
        });
    }

    Mutator& dice_;
    // Both the elements and the references to them are drawn from this list, so references often
    // hit something that exists, and a popup may hold the same name twice.
    const Words elements_{"ctrl_a",   "pic_a",      "vec_a",       "txt_a", "btn_a", "scroll_a",
                          "prtask_a", "agebtns9_a", "agebtns20_a", "this",  "odd_a"};
    const Words ownParts_{"", "btnMainConsent.", "btnMainPrivacy.", "curPopUp."};
    const Words parts_{"bg.",  "txt.", "txt.tf.", "tf.",    "btn.",   "btn.txt.",
                       "bmp.", "mc.",  "mc.txt.", "mc.b0.", "parent."};
    const Words properties_{"x",       "y",         "scaleX",   "scaleY",  "scale",    "rotation", "alpha",
                            "visible", "width",     "height",   "defPic",  "color",    "text",     "textSize",
                            "font",    "textColor", "align",    "adt",     "clicked",  "onStart",  "onPress",
                            "onEf",    "frameS",    "frameP",   "userAge", "yearUser", "ageAdult", "yearMoved",
                            "state",   "errorK",    "errorMax", "version"};
    const Words globals_{"int_agree", "int_iba",  "int_callback", "int_fundingchoice", "int_skip_fundingchoice",
                         "int_coppa", "num_real", "bol_flag",     "str_country",       "x.str_app_ids"};
    // Among them are the limits of a 32-bit integer, a hexadecimal number of 36 bits, doubles near
    // the ends of their range, bytes that are not UTF-8, and commands that send the script back to
    // itself.
    const Words values_{"0",
                        "1",
                        "2",
                        "40",
                        "-1",
                        ".5",
                        "1e308",
                        "1e-300",
                        "1e-9",
                        "9999",
                        "2147483647",
                        "-2147483648",
                        "0xFFFFFFFFF",
                        "#12",
                        "true",
                        "null",
                        "",
                        "1x",
                        "str_EU",
                        "\xff\xc3",
                        "BmpBtnHoney",
                        "VecBgBlue",
                        "str_BmpFlagUp",
                        "str_VecBgHoney",
                        "cmd_goto=a",
                        "cmd_goto=game",
                        "str_<a>x</a>",
                        "cmd_ctrl_a.onStart=ctrl_a.onEf"};
};

} // namespace

void fuzzConsentScript(ServicesBench& bench, Mutator& dice) {
    // Whole fragments of the syntax, so that a mutation can open a condition or close a group in
    // the wrong place instead of merely spoiling letters.
    const Words words{"'",           ":",           "{",
                      "}",           "[",           "]",
                      "(",           ")",           ";",
                      "; ",          "=",           ".",
                      "if(1==1)[",   "popup_group", "<a",
                      "</a>",        "onPress=[",   "onStart:'goto=popup_age;' ",
                      "goto=game; ", "btn_b:{} ",   "agebtns20_b:{} "};
    std::string script = dice.oneIn(4) ? demoAsset("consent-script.txt") : ScriptWriter(dice).script();
    if (dice.oneIn(2))
        script = dice.mutated(script, words);

    bench.settings.sampleServices = dice.oneIn(4);
    for (int launches = dice.oneIn(3) ? 2 : 1; launches > 0; --launches) { // the second reads what the first stored
        bench.launch(script);
        if (dice.oneIn(20))
            bench.reply("privacy.mobile", dice.mutated(demoAsset("privacy.html"), {"  ", "\t", "<br />", "</body>"}));
        meddle(bench, dice, dice.below(12));
        bench.frames(6);
        // A popup or the sample prompt waits for the player, so in that case start-up is rightly
        // unfinished.
        const bool asking = bench.bootUp().privacyPolicy().interpreter().showsPopup() || bench.find("samplePrompt");
        if (!asking && !bench.bootUp().isInit())
            bench.frames(6); // the last press may only just have set the services off
        // The prompt is looked for again because the extra frames may have brought it up since
        // `asking` was worked out.
        if (!asking && !bench.bootUp().isInit() && !bench.find("samplePrompt"))
            throw std::runtime_error("start-up is stuck on this script:\n" + script);
        // The settings button is tried only after start-up has finished, and through the stage's
        // deliver() like other calls into the game.
        if (bench.bootUp().isInit() && dice.oneIn(2)) {
            bench.stage.deliver([&] { bench.bootUp().addConfigBtn(bench.clip().add<Clip>()); });
            meddle(bench, dice, 6);
        }
    }
}

} // namespace tw
