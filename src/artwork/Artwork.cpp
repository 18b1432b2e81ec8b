/*
 * Makes clips out of named scenes and props. A name is looked up among the recently used films; on
 * a miss its scene is compiled, what is wrong with it is reported to the stage, and the film is
 * kept for the next request. Loading the film then gives the clip its content. The prop index, the
 * scene files, the clip classes and the films live together in one library for as long as the
 * artwork does.
 */
#include "artwork/Artwork.h"

#include "artwork/Film.h"
#include "artwork/PackedText.h"
#include "artwork/SceneCompiler.h"
#include "stage/Stage.h"

namespace tw {
namespace {

/// A film or a parsed file that goes unused while this many other scenes are compiled is forgotten. Clips keep the
/// timelines that they play.
constexpr long filmsKept = 4;
constexpr long filesKept = 8;

std::string indexIn(const std::string& folder) {
    auto text = packedText(folder + "/index.txt");
    if (!text)
        throw std::runtime_error("the artwork is missing from " + folder);
    // The move is explicit because `*text` is not itself a local variable, and returning it
    // plainly would copy the whole index.
    return std::move(*text);
}

} // namespace

struct Artwork::Library {
    explicit Library(const std::string& folder)
        : props(indexIn(folder), folder + "/pictures"), scenes(folder + "/scenes") {}

    PropIndex props;
    SceneFiles scenes;
    // Films are handed this pointer, and `addClass` writes to the same map.
    std::shared_ptr<ClipClasses> classes = std::make_shared<ClipClasses>();
    RecentlyUsed<Film> films;
};

Artwork::Artwork(Stage& stage, const std::string& folder)
    : stage_(stage), library_(std::make_unique<Library>(folder)) {}

Artwork::~Artwork() = default;

void Artwork::fill(Clip& clip, const std::string& name) {
    // A copy, because loading runs the constructors of clip classes, which may ask for further scenes.
    const Film film = library_->films.obtain(name, [&] {
        // Ageing happens only on a miss, so using a kept film again and again pushes nothing out.
        library_->films.age(filmsKept);
        library_->scenes.age(filesKept);
        SceneCompiler compiler(library_->props, library_->scenes);
        const Reel reel = compiler.compile(name);
        // Reported while compiling only: a film that is still kept does not repeat its faults for
        // each clip made from it.
        for (const std::string& problem : compiler.problems())
            stage_.reportFault(problem);
        for (const std::string& variant : compiler.missingVariants())
            stage_.reportFault("the colours of '" + variant + "' were not baked");
        return Film(reel, library_->classes);
    });
    film.load(clip);
}

std::shared_ptr<Clip> Artwork::create(const std::string& name) {
    auto clip = std::make_shared<Clip>(stage_);
    fill(*clip, name);
    return clip;
}

void Artwork::foresee(const std::vector<std::string>& scenes) {
    library_->scenes.foresee(scenes);
}

std::shared_ptr<const Image> Artwork::image(const std::string& prop) {
    if (const auto found = library_->props.find(prop))
        return found->image;
    stage_.reportFault("there is no prop '" + prop + "'");
    return nullptr;
}

// A second factory under the same name replaces the first.
void Artwork::addClass(const std::string& className, ClipFactory factory) {
    (*library_->classes)[className] = std::move(factory);
}

std::vector<std::string> Artwork::sceneNames() {
    return library_->scenes.names();
}

} // namespace tw
