#pragma once

#include "stage/Clip.h"

namespace tw {

/// A listed good: the run of store items, `it<first>` to `it<last>`, any of which counts as it.
struct Good {
    int first = 0;
    int last = 0;
    /// The list entry that shows it, where that is not its place on its page.
    int entry = 0;
};

/// What is to be bought. Goods are numbered from 1, on through the pages.
struct ListRow {
    std::vector<std::vector<Good>> pages{};
    /// The names of an entry's two children.
    std::string picture = "it";
    std::string tick = "ti";
    /// Milliseconds before the first entry of a page pops in.
    double popInWait = 200;
    /// The entries of later pages keep their height, and pop in sideways.
    bool laterPagesOnlyWiden = false;
};

/// The list panel of a shop, with one frame a page and the entries `panel1`, `panel2`..., and which goods are taken.
class ShoppingList : public Actor {
public:
    /// Shows the first page with its entries shrunk away.
    ShoppingList(Clip& panel, ListRow row);

    int goods() const { return static_cast<int>(goods_.size()); }
    int page() const { return panel_->currentFrame(); }
    int pageOf(int good) const { return listed(good).page; }
    const Good& good(int number) const { return listed(number).good; }
    /// Whether so many goods fill the pages up to the one on show.
    bool completesPage(int count) const;

    /// Takes the good that the store item counts as and answers its number, if it is on show and still wanted.
    std::optional<int> take(int storeItem);
    /// Dims the good's picture and shows its tick.
    void tickOff(int good);

    /// Grows the page's entries one after another.
    void popIn(Callback onComplete);
    /// Shows the next page with its entries shrunk away.
    void turnPage() { showPage(page() + 1); }

private:
    struct Listed {
        Good good;
        int page;
        bool taken = false;
    };

    const Listed& listed(int good) const { return goods_.at(good - 1); }
    Clip& entry(int number) const;
    int entriesOnPage() const { return static_cast<int>(row_.pages.at(page() - 1).size()); }
    void showPage(int page);
    void grow(int entry, const Callback& onComplete);

    Ref<Clip> panel_;
    ListRow row_;
    std::vector<Listed> goods_;
    /// How large the scene has the entries.
    std::vector<Tween> designScales_;
};

} // namespace tw
