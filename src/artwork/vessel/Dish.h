#pragma once

#include "artwork/SceneCompiler.h"
#include "artwork/vessel/Oval.h"
#include "artwork/vessel/Puppet.h"
#include "artwork/vessel/Span.h"

#include <deque>

namespace tw {

/// A vessel while its segments are being read: its shape, what it holds by now, and all that has been shown so far.
/// A hollow one (a prop with data-rim) is filled to a level; on a flat one things are piled up.
class Dish {
public:
    Dish(SceneCompiler& compiler, const Entry& entry);
    Dish(const Dish&) = delete;
    Dish& operator=(const Dish&) = delete;

    SceneCompiler& compiler() const { return compiler_; }
    const Entry& entry() const { return entry_; }

    bool hollow() const { return floor_.has_value(); }
    /// The opening, or the top of the pile.
    const Oval& mouth() const { return mouth_; }
    /// The scale of the dish, and of the food and the spots that segments name.
    double size() const { return pose_.scaleX; }
    /// How large effects are drawn: 1 for the mixing bowl.
    double unit() const;
    /// Where things land on that frame.
    Way landing(Point share) const;
    /// The surface on any frame, of the pile as it is now.
    std::function<Oval(int frame)> surface() const;
    /// The next place, as shares of the surface, that earlier pieces leave most free. A flat dish puts the first piece
    /// in the middle, and passes over the first two spots, which lie behind it.
    Point freeSpot();

    const std::string& material() const { return material_; }
    const std::string& texture() const { return texture_; }
    bool empty() const { return material_.empty(); }
    double level() const { return levels_.back().to; }
    void changeLevel(Span span, double level);
    /// Gives the contents a new surface, which fades in over the old one.
    void fill(Span span, const std::string& material, const std::string& texture, const Entry& asker);

    /// Raises the top of the pile by a layer of that radius; what is added from now on lies above all before.
    void pile(double height, double radius);
    /// The y on which the top tier of the pile stands.
    double tierFoot() const { return tierFoot_; }

    /// Something that an effect shows, from the latest restart on at the earliest.
    Puppet& show(Layer look, Depth depth, FrameRange frames, std::function<Pose(int frame)> pose);
    /// Something that stays in the dish. Its pose is relative to its spot, which rises and falls with the level.
    Puppet& addPiece(Layer look, Point share, FrameRange frames, std::function<Pose(int frame)> pose);
    /// The rank of a piece that lies flat, under those that stand.
    double flatRank() const { return storey_ * storeyRanks - storeyRanks / 4; }
    /// The latest piece that is still there, or null.
    Puppet* lastPiece() const { return pieces_.empty() ? nullptr : pieces_.back(); }
    /// Takes the latest piece off the list and ends it on that frame.
    void endLastPiece(int frame);
    /// All pieces shrink away, and are carried round the middle that many times.
    void dissolvePieces(Span span, double turns);

    /// What has been shown so far outlasts a restart.
    void keepAsWalls() { wallPuppets_ = puppets_.size(); }
    /// From that frame on the dish is bare again, and nothing that is added shows earlier.
    void restart(int frame);

    /// Turns the head of a stand mixer; spins its beater.
    void tiltHead(Span span, double degrees);
    void spinBeater(Span span) { spins_.push_back(span); }
    std::optional<Point> anchor(std::string_view name) const;

    /// All layers, from back to front.
    std::vector<Layer> layers(int length) const;

private:
    /// A storey of the pile has its layer at the bottom of its ranks, and its pieces in the middle.
    static constexpr double storeyRanks = 100;

    /// A value's way to a new one. It counts from `notBefore`, and a later change overrules it.
    struct Change {
        Span span{};
        double from = 0;
        double to = 0;
        int notBefore = 0;
    };

    static double valueAt(const std::vector<Change>& changes, int frame);
    void showWalls();
    void showHead();
    Layer part(const std::string& name) const;
    Oval ovalAt(double level) const;
    Pose surfacePose(int frame) const;

    SceneCompiler& compiler_;
    const Entry& entry_;
    Pose pose_;
    Layer whole_;
    Oval bareMouth_;
    Oval mouth_;
    std::optional<Oval> floor_;
    /// The inside's lowest y, if the wall is of glass.
    std::optional<double> bottom_;

    std::string material_;
    std::string texture_;
    std::vector<Change> levels_{{}};
    std::vector<Change> headTurns_{{}};
    std::vector<Span> spins_;
    double tierFoot_ = 0;
    int storey_ = 0;
    std::size_t spotsTaken_ = 0;
    int notBefore_ = 1;

    /// A deque, so that puppets stay where they are.
    std::deque<Puppet> puppets_;
    std::size_t wallPuppets_ = 0;
    std::vector<Puppet*> surfaces_;
    std::vector<Puppet*> pieces_;
};

} // namespace tw
