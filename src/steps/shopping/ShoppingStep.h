#pragma once

#include "steps/Step.h"
#include "steps/shopping/Shaker.h"
#include "steps/shopping/ShoppingList.h"

namespace tw {

/// One recipe's shop.
struct ShopRow {
    std::string scene;
    /// The shelves hold `it1` to `it<storeItems>`.
    int storeItems = 0;
    ListRow list{};
    /// Where the basket slides to, in the store.
    Point basketPlace{};
    /// The clip that holds items, basket and marks; empty when they are the step's own children.
    std::string store = "store";
    std::string basket = "bucket";
    /// Milliseconds from a page's last good to the next page, and from the last good of all to the advance.
    double pageDelay = 2000;
    double advanceDelay = 800;
};

/// The player finds the goods of a list on the shelves, page by page, and each flies into the basket.
///
/// Shops that play differently override the virtual members.
class ShoppingStep : public Step {
public:
    ShoppingStep(const StepContext& context, ShopRow row);

protected:
    /// Hides list and basket, and brings them in.
    void start() override;
    /// Pops the entries in, and arms the store after them.
    void delay();
    /// Hides the blocker and arms every store item that is a child of the store.
    virtual void startFun();
    /// Makes a press on the item, named "it" and its number, run `itemfun1`.
    void armItem(Node& item);
    /// A press on a store item: a right tap, or a shake and the wrong mark.
    virtual void itemfun1(Node& item);
    virtual void rightTap(Node& item, int good);
    /// Where the yes and wrong marks play, in the store: at the item pressed last.
    virtual Point markPlace() const { return lastPressed_; }

    /// Flies a child of the store to the basket's place plus the offset. There it hides, and the good shows in the
    /// basket and is ticked off.
    void fly(Node& flyer, int good, Point offset, double seconds, Callback onLanding = {});
    /// The sound and the mark of a right tap.
    void yesfun();
    /// The yes feedback, the count, and the page and end test.
    void countGood();
    /// Changes the page, or ends the list, if the count has reached that.
    virtual void nextfun();
    /// Blocks the store, waits, and runs `turnPage`.
    void changePage();
    virtual void turnPage();
    /// Every good is counted: blocks the store and advances.
    virtual void listDone();

    const ShopRow& row() const { return row_; }
    Clip& store() { return row_.store.empty() ? *this : clip(row_.store); }
    Node& storeItem(int number);
    Clip& basket() { return store().clip(row_.basket); }
    ShoppingList& list() { return list_; }

    /// The goods counted so far.
    int count = 0;
    /// A good flies to just above the basket.
    static constexpr Point overBasket{0, -80};

private:
    /// Slides the basket in and fades the list in.
    void delay1();
    void playMark(std::string_view mark);
    Node& basketPicture(int good) { return basket().child("item" + std::to_string(good)); }

    ShopRow row_;
    ShoppingList list_;
    Shaker shaker_;
    Point lastPressed_;
};

} // namespace tw
