#pragma once

namespace tw {

/// Stops ALSA printing a screenful when it finds no card; the game's one line says the same.
void quietenAlsa();

} // namespace tw
