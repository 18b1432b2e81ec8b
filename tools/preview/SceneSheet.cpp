/*
 * Turns a request into one PNG of captioned pictures. The arguments become scenes, settings,
 * frames and a crop; each scene is created once, gets its settings, and yields one shot for each
 * frame asked for. The shots of a scene share its clip, so measuring the crop moves the same clips
 * that are drawn later, and each picture has to set its frame again.
 */
#include "SceneSheet.h"

#include "artwork/Artwork.h"
#include "platform/desktop/Offscreen.h"
#include "sheet/Sheet.h"
#include "stage/Shape.h"
#include "stage/Stage.h"

#include <cmath>
#include <iostream>
#include <sstream>

namespace tw {
namespace {

constexpr double sheetWidth = 1800;
constexpr double sheetAspect = 1.45;

// An empty text gives no words and a comma at the end adds none, but "1,,2" has an empty word in
// the middle.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, ',');)
        words.push_back(word);
    return words;
}

std::vector<int> framesOf(const std::string& list, int total) {
    std::vector<int> frames;
    for (const std::string& word : split(list == "all" ? "1-" + std::to_string(total) : list)) {
        const auto after = [&word](char mark, int fallback) {
            const auto at = word.find(mark);
            return at == std::string::npos ? fallback : std::stoi(word.substr(at + 1));
        };
        // `stoi` stops at the first character that is not part of the number, so "1-271/15" reads
        // as first 1, last 271 and step 15: 1, 16, 31 and so on to 271. Without a '-' the last
        // frame is the first, which gives a single frame.
        const int first = std::stoi(word);
        // A step of 0 would never reach the last frame, so it is raised to 1.
        for (int frame = first; frame <= after('-', first); frame += std::max(1, after('/', 1)))
            frames.push_back(frame);
    }
    return frames;
}

void apply(Clip& scene, const std::string& path, const std::string& value) {
    // Two words are a position, so "729,560" moves the child. "hide" has to be tested before the
    // frame number, because `stoi` throws on it.
    if (const auto words = split(value); words.size() == 2)
        scene.child(path).moveTo({std::stod(words[0]), std::stod(words[1])});
    else if (value == "hide")
        scene.child(path).visible = false;
    else
        scene.clip(path).gotoAndStop(std::stoi(value));
}

/// One picture of the sheet.
struct Shot {
    std::string caption;
    std::shared_ptr<Clip> scene;
    // Not owned: it is the scene itself or a clip found in it, and `scene` keeps that alive.
    Clip* subject = nullptr;
    int frame = 1;
};

std::vector<Shot> shotsFor(const SheetRequest& request, Artwork& artwork) {
    std::vector<Shot> shots;
    for (const std::string& name : request.scenes) {
        const auto scene = artwork.create(name);
        for (const auto& [path, value] : request.settings)
            apply(*scene, path, value);
        Clip* subject = request.child.empty() ? scene.get() : &scene->clip(request.child);
        for (const int frame : framesOf(request.frames, subject->totalFrames()))
            shots.push_back(
                {(request.scenes.size() > 1 ? name + ' ' : "") + std::to_string(frame), scene, subject, frame});
    }
    return shots;
}

/// All that the subjects ever cover; of a scene that fills the stage, no more than the stage.
Rect cropFor(const std::vector<Shot>& shots) {
    Rect all;
    for (const Shot& shot : shots) {
        // Bounds can differ from frame to frame, so each shot is measured on its own frame.
        shot.subject->gotoAndStop(shot.frame);
        const Rect box = shot.subject->stageBounds().grown(12);
        const bool staged = shot.scene->stageBounds().intersected(stageRect) == stageRect;
        all = all.united(staged ? box.intersected(stageRect) : box);
    }
    // If the subjects cover nothing, the stage stands in, as the crop's width and height are
    // divided by later.
    return all.empty() ? stageRect : all;
}

} // namespace

// Needs at least one argument, the scenes. The others can come in any order; a repeated crop or
// frame list replaces the earlier one, while settings add up and are applied in the order given.
SheetRequest SheetRequest::parse(const std::vector<std::string>& arguments) {
    SheetRequest request;
    request.scenes = split(arguments.front());
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        const auto equals = argument->find('=');
        const std::string key = argument->substr(0, equals);
        const std::string value = argument->substr(equals + 1);
        // Without an '=', `key` holds the whole argument. "all" or a leading digit means frames;
        // anything else is the path of a child.
        if (equals == std::string::npos) {
            (key == "all" || std::isdigit(key[0]) != 0 ? request.frames : request.child) = key;
        } else if (key == "crop") {
            // `at` throws if fewer than four edges are given. For "stage" the edges are never
            // asked for.
            const auto edge = [edges = split(value)](std::size_t index) { return std::stod(edges.at(index)); };
            request.crop = value == "stage" ? stageRect : Rect{edge(0), edge(1), edge(2), edge(3)};
        } else if (key == "columns" || key == "wait") {
            (key == "wait" ? request.wait : request.columns) = std::stoi(value);
        } else {
            request.settings.emplace_back(key, value);
        }
    }
    return request;
}

bool writeSceneSheet(const SheetRequest& request, const std::string& artFolder, const std::string& png) {
    PangoText text;
    Stage stage(text);
    bool faultless = true;
    // Set before the artwork is used, so that faults while scenes are created count too. A missing
    // clip class is neither printed nor held against the result.
    stage.onFault = [&faultless](const std::string& fault) {
        if (!fault.starts_with("there is no clip class")) {
            std::cerr << fault << '\n';
            faultless = false;
        }
    };
    Artwork artwork(stage, artFolder);
    const std::vector<Shot> shots = shotsFor(request, artwork);
    if (shots.empty())
        throw std::invalid_argument("there is no frame to draw");
    const Rect crop = request.crop ? *request.crop : cropFor(shots);

    const int count = static_cast<int>(shots.size());
    // With c columns the sheet is about c * width across and count / c * height down; setting that
    // ratio to `sheetAspect` and solving for c gives the root. Twelve square pictures: sqrt(12 *
    // 1.45) is about 4.17, so 5 columns.
    const int fitting = static_cast<int>(std::ceil(std::sqrt(count * sheetAspect * crop.height() / crop.width())));
    const int columns = request.columns > 0 ? request.columns : std::clamp(fitting, 1, count);
    // Pictures are shrunk to fit but never enlarged: with 5 columns each has 360, so a crop 720
    // wide is drawn at 0.5 and one 200 wide at 1.
    const double zoom = std::min(1.0, sheetWidth / columns / crop.width());
    const int width = static_cast<int>(crop.width() * zoom);
    const int height = static_cast<int>(crop.height() * zoom);

    stage.top().add<Shape>(Figure{.box = stageRect, .fill = Colour::rgb(0xFBE3C2)});
    // The lens stretches the crop over the whole stage and moves its top left corner to the
    // origin, so painting the stage paints just the crop.
    Clip& lens = stage.top().add<Clip>();
    lens.scaleX = stageWidth / crop.width();
    lens.scaleY = stageHeight / crop.height();
    lens.moveTo({-crop.left * lens.scaleX, -crop.top * lens.scaleY});

    Offscreen screen(width, height);
    Sheet sheet(count, columns, width, height);
    for (int index = 0; index < count; ++index) {
        const Shot& shot = shots[index];
        // Only one scene hangs in the lens at a time; the shots keep the others alive for their
        // turn.
        lens.removeChildren();
        lens.addChild(shot.scene);
        shot.subject->gotoAndStop(shot.frame);
        for (int frame = 0; frame < request.wait; ++frame)
            stage.runFrame();
        screen.paint(stage);
        sheet.put(index, screen.surface(), shot.caption);
    }
    sheet.save(png);
    return faultless;
}

} // namespace tw
