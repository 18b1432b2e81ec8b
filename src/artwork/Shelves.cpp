/*
 * Spreads numbered copies of goods over shelves and adds them, with a shadow under each good, to a
 * reel. The goods are read and numbered in the scene's order before they are sorted and shared
 * out, so a clip's number depends on its place in the list and not on its shelf. Each shelf is
 * then spaced by itself: copies close up first, to keep a minimum gap between the goods.
 */
#include "artwork/Shelves.h"

#include "artwork/SceneCompiler.h"
#include "stage/Random.h"

#include <algorithm>

namespace tw {
namespace {

constexpr double gapBetweenGoods = 22;
/// From one copy to the next, in widths of the good, where there is room.
constexpr double loosestPitch = 1.04;
/// Every second copy stands this much further back.
constexpr double backRowRise = 9;

/// The copies of one good.
struct Stock {
    Layer picture;
    Size size;
    int firstNumber = 1;
    int count = 1;
};

struct Shelf {
    std::vector<Stock> goods;
    /// The widths of each good's first copy, and of all further copies.
    double firsts = 0;
    double further = 0;

    // Comes to width * (count + 1) / 2 for each good, half the key by which share() sorts. Three
    // copies of width 100 weigh 100 + 200 / 2 = 200.
    double load() const { return firsts + further / 2; }
};

std::vector<Stock> readStock(SceneCompiler& compiler, const Entry& shelves) {
    std::vector<Entry> goods;
    for (const Entry& list : shelves["goods"].items())
        std::ranges::copy(list.asList(), std::back_inserter(goods));
    const auto& counts = shelves["counts"].items();
    // The lists are joined by now, so the counts run on across them: two lists of two goods need
    // four counts.
    if (goods.size() != counts.size())
        shelves["counts"].fail("there must be one count for each good");

    std::vector<Stock> stock;
    int number = 1;
    for (std::size_t index = 0; index < goods.size(); ++index) {
        Entry fitted = goods[index].under("prop");
        fitted.set("fit", shelves["size"]);
        const Layer picture = compiler.thing(fitted);
        const Rect box = picture.bounds();
        stock.push_back({picture, {box.width(), box.height()}, number, counts[index].integer()});
        // Counts of 3 and 2 give the first numbers 1 and 4.
        number += stock.back().count;
    }
    return stock;
}

std::vector<Shelf> share(std::vector<Stock> stock, int shelfCount, int seed) {
    Random random(seed);
    // The bulkiest first, each onto the emptiest shelf, loads the shelves evenly.
    std::ranges::stable_sort(stock, std::greater{},
                             [](const Stock& good) { return good.size.width * (good.count + 1); });
    // At least one shelf, because min_element must have something to point to.
    std::vector<Shelf> shelves(std::max(1, shelfCount));
    for (const Stock& good : stock) {
        Shelf& shelf = *std::ranges::min_element(shelves, {}, &Shelf::load);
        shelf.goods.insert(shelf.goods.begin() + random.below(static_cast<int>(shelf.goods.size()) + 1), good);
        shelf.firsts += good.size.width;
        shelf.further += good.size.width * (good.count - 1);
    }
    return shelves;
}

void addCopies(Reel& reel, const Stock& good, Point firstFoot, double step) {
    const Layer touchArea{.content = Figure{.box = Rect::around({}, good.size.width, good.size.height)}};
    // The odd copies, which stand further back, go in first so that the even ones are drawn over
    // them. With firstNumber 4 and three copies the order is it5, it4, it6, though the numbers
    // still run from left to right.
    for (const int parity : {1, 0}) {
        for (int copy = parity; copy < good.count; copy += 2) {
            Layer item = nest({.layers = {touchArea, good.picture}});
            item.name = "it" + std::to_string(good.firstNumber + copy);
            item.pose.at = firstFoot + Point{copy * step, -good.size.height / 2 - parity * backRowRise};
            reel.layers.push_back(std::move(item));
        }
    }
}

} // namespace

void addShelves(SceneCompiler& compiler, Reel& reel, const Entry& shelves) {
    const double width = shelves["width"].number();
    Point start = shelves["from"].point();
    for (const Shelf& shelf :
         share(readStock(compiler, shelves), shelves["count"].integer(), shelves.integer("seed", 1))) {
        const auto goods = static_cast<double>(shelf.goods.size());
        const double room = width - shelf.firsts - goods * gapBetweenGoods;
        // On a shelf of width 400, five copies of width 100 leave room for 400 - 100 - 22 = 278
        // over 400 of further widths, so the pitch is 0.695 and the gap 22. At width 800 the pitch
        // stops at 1.04 and the gap grows to 284.
        const double pitch = shelf.further > 0 ? std::min(loosestPitch, room / shelf.further) : 0;
        const double gap = (width - shelf.firsts - shelf.further * pitch) / std::max(1.0, goods);
        double left = start.x + gap / 2;
        for (const Stock& good : shelf.goods) {
            const double step = good.size.width * pitch;
            const double span = good.size.width + step * (good.count - 1);
            Layer shadow = compiler.picture(contactShadow, shelves);
            shadow.pose = {
                {left + span / 2 + 4, start.y - 6}, span * 1.3 / std::max(1.0, shadow.bounds().width()), 0.5};
            reel.layers.push_back(std::move(shadow));
            addCopies(reel, good, {left + good.size.width / 2, start.y}, step);
            left += span + gap;
        }
        start.y += shelves["down"].number();
    }
    // Has to come after the loop, which is where `down` is read.
    shelves.rejectUnreadKeys();
}

} // namespace tw
