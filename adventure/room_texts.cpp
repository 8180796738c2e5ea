#include "adventure/room_texts.h"

namespace adventure {

// Each source line below holds one screen row as wrap_words(text, 71) breaks it;
// the space ending a line is the gap before the first word of the next row.
const RoomTable<std::string_view> room_texts = {
    "",
    // 1
    "You grip the cold railing as the boat rocks one last time on the black "
    "waves. From afar, a thick fog drifts in over the water and swallows the "
    "horizon as it creeps towards the island ahead of you.",
    // 2
    "Old barrels and broken crates clutter the planks of this run-down dock.",
    // 3
    "An old Fisherman stands before you, his weathered face marked by a "
    "dread he cannot hide.",
    // 4
    "A cold breeze cuts through your coat and tugs at your lantern flame. "
    "You pause, wondering what waits for you further along.",
    // 5
    "The stench of death hangs thick in the air. With each stride the fog "
    "peels back a little more of what it has been hiding.",
    // 6
    "An old stone wall runs along the abandoned settlement until it vanishes "
    "into the fog. A chill settles into your bones, and the first flakes of "
    "snow begin to drift down around you.",
    // 7
    "A feeling of doom swells in your chest as you walk the docks. Perhaps "
    "it is only your nerves, though you would not wager on it.",
    // 8
    "This narrow dock has served no boat in years. Weeds trail from its "
    "mooring posts, and the boards groan beneath your weight.",
    // 9
    "Beyond the planks lies nothing but open sea. Its slow grey swell rolls "
    "on and on, as far as your eye can reach.",
    // 10
    "You wander among crates and coiled ropes, half expecting something to "
    "turn up in the gloom. So far nothing has, and that troubles you.",
    // 11
    "Not a gull cries, not a wave slaps the pilings. In this utter silence "
    "you cannot help but wonder what befell this place.",
    // 12
    "A dead Sailor lies sprawled across the dock, his eyes open to the sky.",
    // 13
    "Below the edge of the dock lies the sunken wreck of an old ship, its "
    "timbers black and rotting. Whatever cargo it once carried is lost for "
    "good beneath the freezing water.",
    // 14
    "Fog and cold close in from every side until you can hardly make out "
    "your own boots. Any step you take might be your last.",
    // 15
    "Somewhere far off in the murk, an old brass bell tolls once, then "
    "again. No one should be left on this island to ring it.",
    // 16
    "You feel lost in a strange world, held fast in the grip of the cold, "
    "clinging fog. Even the sound of the sea seems to come from all around.",
    // 17
    "You reach the far end of the dock. Nothing lies out in the distance but "
    "fog, and below you churns only the deadly black water.",
    // 18
    "A rusty iron gate gives onto a deserted clerk's office. Its ledgers lie "
    "open on the desk, their ink long since faded.",
    // 19
    "A twisting stone path leaves the harbour behind and climbs inland, "
    "winding towards the dark heart of the island.",
    // 20
    "Old houses stand with their doors ajar and their shutters hanging "
    "loose, untouched for years. It seems the island has been forgotten by "
    "the very people who once called it home.",
    // 21
    "A lantern light bobs and weaves through the fog, drawing slowly nearer. "
    "Out of the mist glides a hooded Woman in a red robe, her face hidden in "
    "the deep shadow of her hood.",
    // 22
    "Shops with cracked windows line the street of a once-prosperous "
    "village. You cannot shake the feeling of unseen eyes upon you.",
    // 23
    "Half-seen through the drifting fog, the Count flickers into view for a "
    "heartbeat, then is gone. Again and again he appears and fades, as "
    "though he delights in taunting you.",
    // 24
    "Footsteps shuffle somewhere close by. A handful of villagers drifts "
    "past you with slack faces and empty eyes, wandering about as if caught "
    "in a trance.",
    // 25
    "Faded signs, empty market stalls and a dry well are all that remain "
    "here. Everything you see only marks what once was.",
    // 26
    "You stand at the foot of a wide stone staircase. Its worn steps lead "
    "upward into ground that no map of yours has ever charted.",
    // 27
    "Two dead trees flank the staircase like a pair of withered sentries. "
    "Perhaps they once adorned the grounds of a wealthy house.",
    // 28
    "A large wooden door gives way at last as you throw your weight against "
    "it. Beyond it an old manor looms out of the fog.",
    // 29
    "The manor lies silent and empty, though it is furnished for the upper "
    "class. Gilded chairs and velvet sofas wait for guests who never come.",
    // 30
    "Only your own footsteps break the stillness. Heavy drapes cover the "
    "tall windows, and a fine carpet muffles your tread as you venture "
    "deeper into the house.",
    // 31
    "You glance out of a window, yet the view is nothing but grey. The fog "
    "outside grows thicker by the minute.",
    // 32
    "The air carries a faint smell of death and rot. You cover your mouth "
    "with your sleeve and press on regardless.",
    // 33
    "Past a corner the house opens into rooms in almost pristine condition. "
    "Not a speck of dust lies on the polished floor.",
    // 34
    "Long tables stand set with white linen cloths and unlit candles.",
    // 35
    "A tall window looks out on nothing, for the fog blocks every view.",
    // 36
    "A levitating Temptress hangs above the floor, her limbs loose and "
    "jerking. She floats towards you like a puppet on a string, drawn by "
    "hands you cannot see.",
    // 37
    "Large windows stare out onto what may once have been a garden. Whatever "
    "grew there is lost to you now, for nothing can be seen.",
    // 38
    "The temperature drops sharply, and you shiver as your breath turns into "
    "mist before your face.",
    // 39
    "Candlelight sets the shadows dancing along an empty hallway. They "
    "stretch and shrink as you pass, as though they mean to follow.",
    // 40
    "For a moment you hear a tapping sound, slow and deliberate. Someone or "
    "something is knocking, though you cannot tell where.",
    // 41
    "Energy charges the air around you. Slowly, the ghostly image of a Woman "
    "takes shape, pleading for mercy.",
    // 42
    "Without warning the walls and the floor begin to shake around you. "
    "Then, as suddenly as it began, everything falls still.",
    // 43
    "Cracks spread across the walls like black veins. The floor beneath you "
    "is scored with long, deep scratches.",
    // 44
    "A narrow staircase climbs towards a secluded part of the manor.",
    // 45
    "A long gallery glows in the light of a hundred candles. Its walls are "
    "hung with Portraits in gilded frames, warm to the eye, and yet a "
    "coldness seeps from them that chills you to the bone.",
    // 46
    "Footsteps echo all around you, though there is no one else here. You "
    "begin to doubt the sanity of this world, and perhaps your own.",
    // 47
    "A man hurrying around the corner all but collides with you. He gives "
    "his name only as the Duke and nothing more.",
    // 48
    "Music drifts through the air, a lilting tune played on strings. Faint "
    "voices laugh and chatter as if at a grand party, yet wherever you turn "
    "there is no one to be seen.",
    // 49
    "Finely dressed people appear around you as though they had always been "
    "there. They talk, laugh and drink from crystal glasses, and not one of "
    "them so much as glances your way.",
    // 50
    "A table stands at the centre of the room, crowded with fragrant "
    "bouquets. Their sweet scent cannot quite hide the rot beneath.",
    // 51
    "You step out onto the widow's walk, silent and shrouded in fog on every "
    "side. Up here, with the world gone white around you, it would be easy "
    "to vanish and never be found.",
    // 52
    "The manor stretches away in empty vastness. Everything has been left "
    "out, as if its Lord might come back at any moment.",
    // 53
    "Large windows open onto a wall of fog.",
    // 54
    "An Old Woman sits alone by the window, huddled under a blanket. She "
    "stares out into nothing and does not stir.",
    // 55
    "An eerie silence settles over the room. You feel certain that someone "
    "or something is about to appear.",
    // 56
    "Candles gutter and flicker in their holders. With every twitch of the "
    "flames, the dread inside you mounts.",
    // 57
    "Each step draws you further into the madness of this place. The evil "
    "that haunts it is closer now, and it knows you are here.",
    // 58
    "A thin mist rises from the floorboards and curls about your ankles. It "
    "feels as if you are crossing into another realm.",
    // 59
    "This room belongs to an older age. Its carved ceiling, painted panels "
    "and gold leaf are astonishing to behold.",
    // 60
    "The walls shift and reshape themselves as you pass. This untouched "
    "manor is sliding into madness, and you are sliding with it.",
    // 61
    "A narrow stairway winds down deep into another part of the manor.",
    // 62
    "Old walls covered in stained, peeling wallpaper rise beside worn wooden "
    "steps. Each tread sags at its centre, worn down by countless feet.",
    // 63
    "You come out on a landing that leads to a strange room, dimly lit by a "
    "source you cannot find.",
    // 64
    "A bewildered young woman blinks at you as if she has just woken. In a "
    "small voice she introduces herself as Amanda.",
    // 65
    "A cry of agony rings out and echoes off the walls. Then it stops, as "
    "abruptly as it began.",
    // 66
    "The walls seem to close in around you, inch by inch. It is as if the "
    "place were alive and slowly drawing breath.",
    // 67
    "The passage stops short in a silent dead end.",
    // 68
    "Bare walls rise over a worn carpet, its pattern long ago trampled away. "
    "Everything here has been left to rot.",
    // 69
    "A Ghost drifts towards you, its head bowed low. It keeps its gaze on "
    "the floor, avoiding your eyes.",
    // 70
    "Water drips steadily from somewhere above. A small old Window set deep "
    "in the wall looks out onto the world outside.",
    // 71
    "A twisting passage winds away to either side of you. Each way leads "
    "deeper into the bowels of this place.",
    // 72
    "A large Wine Barrel rests on a sturdy wooden stand in the corner. "
    "Unlike everything else in the room, it looks new, its staves clean amid "
    "the thick dust that covers the floor and walls.",
    // 73
    "An enclosed walkway leads to the next part of the manor. Somewhere "
    "ahead, chamber music is playing softly.",
    // 74
    "You enter a vast hall that soars like a cathedral, its vaulted ceiling "
    "lost in shadow. Every inch of it seems devoted to some unearthly being "
    "of great power. Along the walls hang Detailed Portraits, and a glowing "
    "light with no source fills the hall with an unholy radiance.",
    // 75
    "Here the manor turns into a scene of carnage. Overturned chairs lie "
    "among smears of gore and scattered limbs.",
    // 76
    "Dried blood streaks the walls, and all at once the mood changes.",
    // 77
    "You nearly trip over something in the dark. The remains of a Servant "
    "lie at your feet, torn and still.",
    // 78
    "The reek of death is overpowering here. Somewhere far away a woman "
    "screams, then falls silent.",
    // 79
    "The floor is strewn with bloody, torn clothes. They lie where they "
    "fell, a grim reminder of the madness that passed through.",
    // 80
    "Scratch marks gouge the walls above a badly damaged floor.",
    // 81
    "Far off down the corridor a lantern flickers faintly, then goes dark. "
    "Someone else may be about in here with you.",
    // 82
    "Your gaze travels over the wreck and rot on every side. Not one thing "
    "has been spared.",
    // 83
    "Torn pages from old books lie strewn across the floor like fallen "
    "leaves. Someone seems bent on wrecking this place.",
    // 84
    "A neat heap of Bodies is stacked against the far wall.",
    // 85
    "A narrow hallway stretches away into another part of the manor. Its "
    "ceiling is so low you must stoop as you walk.",
    // 86
    "A strange coating glistens on the walls. Something red drips from above "
    "and spatters on the floor.",
    // 87
    "Swollen growths of Flesh throb on the wall like living things.",
    // 88
    "A row of windows lines the wall, each dulled by a film of old dust. "
    "Barely any light creeps through them.",
    // 89
    "Laughter echoes down the passage. Ahead of you a figure staggers from "
    "wall to wall like a drunkard.",
    // 90
    "The sharp smell of spirits fills the room. A young woman sways towards "
    "you and gives her name as Mira.",
    // 91
    "Candlelight flickers and wavers upon the walls.",
    // 92
    "Broken tables lie overturned beneath slashed portraits. Again and "
    "again, someone has wiped out the past here.",
    // 93
    "A body drops from the ceiling and lands with a wet thud before you. "
    "Then the Being twitches, as if waking.",
    // 94
    "A large Window offers a view of the world outside.",
    // 95
    "The wall ahead of you crumbles to rubble. Behind it, a huge and "
    "misshapen Monster rises from the dust.",
    // 96
    "Blood seeps from the walls, as if the house itself were alive.",
    // 97
    "Somewhere in the dark, a child is weeping.",
    // 98
    "The floor trembles under your feet. A moment later you hear a distant "
    "blast, deep within the manor.",
    // 99
    "A Maiden hovers in mid-air, shining with an eerie light, her long hair "
    "drifting about her as if underwater.",
    // 100
    "Bones of every kind have been arranged on the walls. Skulls, ribs and "
    "fingers form a grisly decoration.",
    // 101
    "Broken glass crunches under your boots. Through the shattered window "
    "there is nothing outside but fog.",
    // 102
    "In the corner a group of Skeletons crouches over a woman's corpse. "
    "Whatever task they are about, their backs hide it from view.",
    // 103
    "On the walls the Fleshy Mounds throb and seem to grow.",
    // 104
    "These rooms once knew great luxury. Now the silk hangings are torn, the "
    "mirrors smashed and the furniture overturned, and everything is soaked "
    "in blood that has not yet dried.",
    // 105
    "Smashed furniture lies heaped in the corners. Antique artworks have "
    "been abandoned where they stood.",
    // 106
    "With a clatter a Skeleton falls to the ground before you. It rises at "
    "once and charges at you with a dagger.",
    // 107
    "The air grows warmer as you go on, and warmer still, until it lies "
    "close and heavy on you like a fever.",
    // 108
    "You hold still and listen. Faint and far off, you make out the strains "
    "of music.",
    // 109
    "The walls here are ripped and smeared with blood, and bloody prints "
    "wander back and forth across the floor.",
    // 110
    "Handsome drapes hang over large windows. Then, from behind them, comes "
    "a soft tapping noise.",
    // 111
    "The butchered remains of a Knight lie amid a pool of blood. His armour "
    "could not save him.",
    // 112
    "The deeper you go, the stranger and less familiar this world becomes. "
    "Nothing here obeys the rules you once knew.",
    // 113
    "Slaughter and wreckage lie wherever you look. This secluded place has "
    "gone utterly mad.",
    // 114
    "Someone leans against a wall and watches you in silence, giving no "
    "name. They seem caught off guard by your arrival.",
    // 115
    "A small group of People stands by the hearth, deep in Conversation. "
    "They pay you no mind.",
    // 116
    "As a smell of decay fills the air, an apparition of the Count takes "
    "form before your eyes.",
    // 117
    "Scratches scar the walls from floor to ceiling. You are past being "
    "shocked by anything now.",
    // 118
    "A ballroom gleams before you, decked with garlands and ribbons of gold. "
    "Music plays, and merry guests crowd the floor.",
    // 119
    "You walk up to a group of people talking in the middle of the room. "
    "Among them stands the Count himself, his face bloodied, his eyes bored, "
    "as if the night's slaughter had long since lost its savour.",
    // 120
    "People in their best clothes dance to exquisite music beneath "
    "glittering chandeliers. It is as though you have stepped back into an "
    "earlier age.",
};

}  // namespace adventure
