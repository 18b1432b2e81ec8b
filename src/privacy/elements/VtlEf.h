#pragma once

#include "privacy/script/ScriptObject.h"
#include "stage/Clip.h"

#include <list>

namespace tw {

class Artwork;

/// The interpreter as the popup elements see it.
class ElementHost {
public:
    virtual void parseCmdList(const std::string& list) = 0;
    virtual Artwork& artwork() const = 0;
    virtual int calendarYear() const = 0;
    /// Counts costly work, such as laying out text, against the script's allowance.
    virtual void spend(std::size_t work) = 0;

protected:
    ~ElementHost() = default;
};

/// The base of every popup element: three command lists and the flag `clicked`. Bare ("ctrl"), it draws nothing.
class VtlEf : public Clip {
public:
    VtlEf(Stage& stage, ElementHost& host);

    bool clicked = false;
    std::string onPress;
    /// Run by the interpreter on every frame.
    std::string onEf;

    /// The element's vocabulary in the script.
    ScriptObject& properties() { return properties_; }
    /// Stops reacting to presses.
    virtual void dispose();

protected:
    ElementHost& host() const { return host_; }
    /// Adds a scene as `mc`, whose named children the script may move and reword.
    Clip& addArtwork(const std::string& scene);

private:
    void press();

    ElementHost& host_;
    ScriptObject properties_;
    std::list<ScriptObject> artworkProperties_;
};

} // namespace tw
