#include "adventure/story_texts.h"

namespace adventure {

// One paragraph broken between words; the box pads each line to 75 characters.
const std::array<std::string_view, 8> prologue_story{
    "After a long journey at sea, you finally reach the island where the Count",
    "is said to hide. A thick fog is rising from the black water as your boat",
    "nears the shore. Once this was a thriving fishing village, a place where",
    "families lived their lives in peace. Then the Count took hold of it. One",
    "by one the people disappeared, the livestock vanished from the fields, and",
    "in their place a vast army of the undead has grown. You have hunted him",
    "across the known world for years, but this time he cannot escape. His end",
    "is at hand.",
};

// One paragraph broken between words; no row reaches column 80, so none wraps.
const std::array<std::string_view, 9> ending_story{
    "/ You thrust your sword into the Count's heart. He does not scream. A look of",
    "/ relief crosses his face as he dies, and his body crumbles to dust at your",
    "/ feet. His reign of terror is over. Then the ground begins to shake, and the",
    "/ manor groans as its walls start to give way around you. You race out into the",
    "/ deserted village, choking on its foul stench of decay, until you reach the",
    "/ dock and jump aboard the small ship that still waits there. As it sails away,",
    "/ you watch the island sink slowly beneath the waves, swallowed by the sea with",
    "/ all its dead. The grim Captain turns to you and asks where to take you now.",
    "/ You look back at the empty grey sea and answer: \"Home.\"",
};

// The second row ends on a comma: the screen goes on with "/ until next time."
const std::array<std::string_view, 2> time_up_story{
    "/ The walls shake and groan, then the floor collapses under you.",
    "/ You plunge into the darkness beneath, and your adventure is over,",
};

}  // namespace adventure
