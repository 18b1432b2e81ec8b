#include "Ideas.h"

#include "stage/Picture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tw {
namespace {

/// Buttons that lead away from the cake, or nowhere.
constexpr std::string_view distractions[] = {"sound_mc",       "mute_mc",      "more_btn",    "vantrelMc",
                                             "play1",          "eat_mcc",      "leaveui_yes", "rateus_btn",
                                             "languageHolder", "privacyTxtMc_"};
/// Buttons that end a phase, and so wait until all else has been tried once.
constexpr std::string_view conclusions[] = {"done_bt", "done_btn", "next_bt", "next_btn", "skip_btn"};
/// What things are dropped on or rubbed over, the likeliest first.
constexpr std::string_view targets[] = {"hit1", "bowlhit1", "bowlhit", "place", "mm",   "ice1",
                                        "hit",  "plate",    "bowl",    "bowl1", "cake", "chase"};

// Doubts. One that comes from the hint hand is the distance to it.
constexpr double unhinted = 300;
constexpr double aLittleMore = 1;
constexpr double farFetched = 2000;
constexpr double boring = 1000;

void collectImages(const Node& node, std::set<const Image*>& images) {
    if (!node.visible || node.alpha < 1)
        return;
    if (node.kind() == Node::Kind::Picture)
        images.insert(static_cast<const Picture&>(node).image.get());
    if (node.kind() == Node::Kind::Clip) {
        for (const auto& child : static_cast<const Clip&>(node).children())
            collectImages(*child, images);
    }
}

/// The pictures of the goods that the shopping list still asks for.
std::set<const Image*> wantedGoods(const Sight& sight) {
    std::set<const Image*> wanted;
    for (const Node* node : sight.nodes()) {
        if ((node->name == "it" || node->name == "item") && node->parent()->name.starts_with("panel"))
            collectImages(*node, wanted);
    }
    return wanted;
}

bool showsAnyOf(const Node& node, const std::set<const Image*>& images) {
    std::set<const Image*> own;
    collectImages(node, own);
    return std::ranges::any_of(own, [&](const Image* image) { return images.contains(image); });
}

/// The finale's panel of choices, if the node is a button on it.
const Clip* choicePanelOf(const Node& node) {
    const Clip* panel = node.parent();
    return panel && panel->name == "panel1" && node.name.starts_with('c') ? panel : nullptr;
}

bool isHotspot(const Node& node) {
    return node.name.size() == 2 && node.name[0] == 'h' && std::isdigit(static_cast<unsigned char>(node.name[1]));
}

double doubtFromHand(std::optional<Point> hand, const Rect& box) {
    if (!hand)
        return unhinted;
    // Of two things under the hand it means the one that it is more squarely over.
    constexpr double offCentre = 0.05;
    return std::min(unhinted, distance(*hand, box) + offCentre * std::abs(hand->x - box.centre().x));
}

} // namespace

std::vector<Idea> thingsToPress(const Sight& sight) {
    const std::set<const Image*> wanted = wantedGoods(sight);
    const std::optional<Point> hand = sight.hand();
    std::vector<Idea> ideas;
    for (const Node* node : sight.nodes()) {
        if (!isPressable(*node) || isWithinAny(*node, distractions))
            continue;
        const Rect box = node->stageBounds().intersected(stageRect);
        if (box.empty())
            continue;
        Idea idea{node->path(), box.centre(), node, doubtFromHand(hand, box), boring};
        if (const Clip* panel = choicePanelOf(*node)) {
            // One choice of each category will do, so all of a category count as one idea.
            idea.key = panel->path() + std::to_string(panel->currentFrame());
            idea.doubt = 0;
        } else if (isWithinAny(*node, conclusions)) {
            idea.doubt = unhinted + aLittleMore;
        } else if (node->glow || showsAnyOf(*node, wanted)) {
            idea.doubt = 0;
        } else if (sight.step() && isWithin(*sight.step(), *node)) {
            idea.doubt = unhinted + aLittleMore;
        }
        if (idea.doubt < unhinted && !choicePanelOf(*node))
            idea.boredom = aLittleMore;
        ideas.push_back(std::move(idea));
    }
    return ideas;
}

std::vector<Idea> placesToTake(const Sight& sight, const Node& held) {
    // A tool works with its end, which may lie far from the finger.
    const Node* workingEnd = descendantNamed(held, "hit");
    const Point reach = workingEnd ? workingEnd->stageBounds().centre() - sight.stage().pointer() : Point{};
    const std::optional<Point> hand = sight.hand();

    std::vector<Idea> ideas;
    for (const Node* node : sight.nodes()) {
        if (!sight.step() || !isWithin(*node, *sight.step()) || isWithin(*node, held))
            continue;
        const Rect box = node->stageBounds().intersected(stageRect);
        if (box.empty())
            continue;
        const auto rank = static_cast<std::size_t>(std::ranges::find(targets, node->name) - std::begin(targets));
        const bool stirArea = node->name == "hit1" || node->name == "bowlhit1";
        Idea idea{node->path(), box.centre() - reach, nullptr, doubtFromHand(hand, box)};
        if (isHotspot(*node) && workingEnd) {
            idea.doubt = -farFetched;
            idea.boredom = aLittleMore;
        } else if (rank < std::size(targets) && (workingEnd || !stirArea)) {
            constexpr double perRank = 25;
            idea.doubt += perRank * static_cast<double>(rank) - (stirArea ? unhinted : 0);
        } else if (node->parent() == sight.step() && !node->name.starts_with("hand_mc")) {
            idea.doubt += unhinted;
        } else {
            continue;
        }
        if (node->glow)
            idea.doubt = -unhinted;
        ideas.push_back(idea);
        if (stirArea) {
            // Some bowls are only stirred from high up.
            idea.key += "/rim";
            idea.at.y -= box.height() / 2;
            ideas.push_back(std::move(idea));
        }
    }
    if (hand)
        ideas.push_back({"hand", *hand, nullptr, unhinted});
    return ideas;
}

} // namespace tw
