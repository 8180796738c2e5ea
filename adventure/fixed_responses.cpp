/*
 * Holds the game's fixed text: the 45 fixed responses, the help page and the inventory page. Each
 * response pairs an upper-case command with a condition, a room and up to five page rows. The
 * command handler upper-cases and trims what is typed, so these commands can be compared for exact
 * equality. A command may appear more than once, such as EXAMINE WINDOW for rooms 70 and 94, or
 * EXAMINE COUNT for rooms 116 and 119; the room decides which entry applies. Entries that test for
 * the lantern or the sword carry room 0. Unused page rows stay empty, and row_count stops at the
 * first empty row, so a page's rows must be filled from the top with no gaps. USE SWORD in room
 * 106 is an ordinary response here, apart from the winning USE SWORD in count_room, room 119.
 */
#include "adventure/fixed_responses.h"

namespace adventure {

// Rows stay within 73 characters so that no page row wraps on the screen.
// clang-format off
const std::array<FixedResponse, 45> fixed_responses{{
    // 1
    {"EXAMINE LANTERN", Condition::lantern_held, 0,
     {"/ An old dented tin lantern, handed down in your family for generations.",
      "/ Its steady flame will help you see in the darkness that lies ahead."}},
    // 2
    {"EXAMINE SWORD", Condition::sword_held, 0,
     {"/ A fine sword, forged by the blacksmith of your home village from the",
      "/ best steel in the region. It is balanced, keen and made for combat."}},
    // 3
    {"EXAMINE PORTRAITS", Condition::in_room, 45,
     {"/ The Portraits show men and women long dead, dressed in their finest",
      "/ clothes and posed in moments of joy. Their painted smiles are warm, yet",
      "/ their eyes follow you with a chill no candle can drive away."}},
    // 4
    {"EXAMINE WINDOW", Condition::in_room, 70,
     {"/ Beyond the small Window there is nothing but fog, grey and endless."}},
    // 5
    {"EXAMINE WINE BARREL", Condition::in_room, 72,
     {"/ The Wine Barrel is large, and fresh scrapes in the dust show it was",
      "/ moved here only recently. A wooden tap is set firmly into it."}},
    // 6
    {"OPEN WINE BARREL", Condition::in_room, 72,
     {"/ You turn the tap of the Wine Barrel. Wine gushes over the floor, and",
      "/ the air fills with its smell, mixed with the thick stench of blood."}},
    // 7
    {"EXAMINE DETAILED PORTRAITS", Condition::in_room, 74,
     {"/ The Detailed Portraits are old religious works showing the creation of",
      "/ life and the long history of the world that followed. Their paint is",
      "/ cracking and flakes away at the slightest touch."}},
    // 8
    {"EXAMINE FLESH", Condition::in_room, 87,
     {"/ The Flesh is red and translucent, veined like the inside of a body. It",
      "/ pulses and shifts beneath your gaze, as if it were alive."}},
    // 9
    {"EXAMINE WINDOW", Condition::in_room, 94,
     {"/ Through the large Window you see only grey fog. Then a hand without",
      "/ skin, all raw muscle and sinew, presses its palm flat against the",
      "/ glass, leaving a smear of blood. In the next heartbeat it is snatched",
      "/ back into the fog."}},
    // 10
    {"EXAMINE FISHERMAN", Condition::in_room, 3,
     {"/ The Fisherman wears an old black fishing coat, weathered by salt and",
      "/ long years of storms, its seams patched over and over again."}},
    // 11
    {"TALK TO FISHERMAN", Condition::in_room, 3,
     {"/ \"You are a fool to come here,\" the Fisherman mutters, his eyes never",
      "/ leaving the fog. \"A curse fell on this island. The people vanished one",
      "/ by one, and the livestock went with them. Only the fish stayed. The",
      "/ nets still come up full, as if the sea were mocking us. Turn back while",
      "/ you still can, before the fog takes you too.\""}},
    // 12
    {"EXAMINE THE COUNT", Condition::in_room, 23,
     {"/ You peer into the fog. The faint outline of the Count turns towards",
      "/ you, grins, and fades away like smoke on the wind."}},
    // 13
    {"EXAMINE TEMPTRESS", Condition::in_room, 36,
     {"/ The Temptress wears a flowing white gown. Red veins spread across her",
      "/ pale face like cracks in porcelain, and her hair floats about her head",
      "/ as though she were underwater."}},
    // 14
    {"TALK TO TEMPTRESS", Condition::in_room, 36,
     {"/ \"How long you have wandered after him,\" the Temptress whispers, her",
      "/ voice inside your head rather than in your ears. \"Year after year,",
      "/ always one step behind the Count. But this time it will be different.",
      "/ This time it will be the end for all of us.\""}},
    // 15
    {"EXAMINE WOMAN", Condition::in_room, 41,
     {"/ The Woman is dressed in rags, and blood is smeared across her face. Her",
      "/ eyes dart from shadow to shadow in utter panic."}},
    // 16
    {"TALK TO WOMAN", Condition::in_room, 41,
     {"/ \"They killed my family,\" the Woman sobs. \"Please, end my misery.\""}},
    // 17
    {"EXAMINE DUKE", Condition::in_room, 47,
     {"/ The Duke is finely dressed in silk and velvet, his boots polished to a",
      "/ shine. He looks strangely out of place amid the carnage."}},
    // 18
    {"TALK TO DUKE", Condition::in_room, 47,
     {"/ \"Step aside, if you please,\" says the Duke, brushing past you. \"I have",
      "/ urgent business. I must speak with the Count.\""}},
    // 19
    {"EXAMINE OLD WOMAN", Condition::in_room, 54,
     {"/ The Old Woman sits huddled under a moth-eaten blanket, her thin hands",
      "/ folded in her lap. She seems dazed, and her glassy eyes do not move",
      "/ when you step in front of her."}},
    // 20
    {"TALK TO OLD WOMAN", Condition::in_room, 54,
     {"/ \"So cold,\" the Old Woman murmurs. \"And the smell of unwelcome guests.\""}},
    // 21
    {"EXAMINE AMANDA", Condition::in_room, 64,
     {"/ Amanda greets you with an uncertain smile. She wrings her thin hands",
      "/ and looks you over, plainly not prepared for a fresh face after so long",
      "/ among the dead."}},
    // 22
    {"TALK TO AMANDA", Condition::in_room, 64,
     {"/ \"I thought everyone was dead,\" Amanda whispers. \"You should not have",
      "/ come. It does not matter how long we hide. In time, the evil in this",
      "/ house will consume us all.\""}},
    // 23
    {"EXAMINE GHOST", Condition::in_room, 69,
     {"/ The Ghost is a fading figure in the clothes of an earlier era, with a",
      "/ ruffled collar and a long coat. You can see the wall through its chest."}},
    // 24
    {"TALK TO GHOST", Condition::in_room, 69,
     {"/ The Ghost mutters to itself and does not even look up at you."}},
    // 25
    {"EXAMINE SERVANT", Condition::in_room, 77,
     {"/ What remains of the Servant lies in clothes soaked through with blood.",
      "/ The flesh has been torn from the bones in long strips, and a silver",
      "/ tray lies dented beside the body."}},
    // 26
    {"EXAMINE BODIES", Condition::in_room, 84,
     {"/ The Bodies are those of a family: a father, a mother and their",
      "/ children. They have been stacked neatly, with care, as though someone",
      "/ were preparing them for a ritual."}},
    // 27
    {"EXAMINE MIRA", Condition::in_room, 90,
     {"/ Mira wears a red dress that was once the height of fashion, her hair",
      "/ pinned up high in the style of a noblewoman. She staggers from wall to",
      "/ wall as if drunk, clutching at the furniture for balance, and every now",
      "/ and then she laughs at nothing at all."}},
    // 28
    {"TALK TO MIRA", Condition::in_room, 90,
     {"/ \"Oh, look, a hero,\" Mira laughs, and the smell of spirits comes with",
      "/ it. \"Have you come to save us all? Too late, darling. The Count has",
      "/ already damned every one of us. I am only waiting to be called to his",
      "/ chambers. Perhaps tonight it will be my turn.\""}},
    // 29
    {"EXAMINE BEING", Condition::in_room, 93,
     {"/ The Being is twisted and eyeless, its skin covered in a glistening",
      "/ slime that drips onto the floor. It rises slowly on crooked limbs,",
      "/ turns its blank face towards you, opens a mouth with no teeth, and lets",
      "/ out a muted scream that you feel in your bones."}},
    // 30
    {"EXAMINE MONSTER", Condition::in_room, 95,
     {"/ The Monster is the reanimated corpse of some great beast, still wrapped",
      "/ in the rags of torn clothes. Its hide hangs loose over its bones, its",
      "/ breath rattles in its chest, and its eyes glow a sickly yellow as they",
      "/ follow your every step."}},
    // 31
    {"EXAMINE MAIDEN", Condition::in_room, 99,
     {"/ The Maiden is as pale as death. She groans softly and trembles, her",
      "/ whole body racked with pain."}},
    // 32
    {"TALK TO MAIDEN", Condition::in_room, 99,
     {"/ \"It hurts,\" the Maiden moans. \"Living hurts so much.\""}},
    // 33
    {"EXAMINE SKELETONS", Condition::in_room, 102,
     {"/ The Skeletons crouch over the dead woman, and now you see their task:",
      "/ they are feeding on the flesh of their victim, tearing it from her",
      "/ bones in wet strips."}},
    // 34
    {"EXAMINE FLESHY MOUNDS", Condition::in_room, 103,
     {"/ The Fleshy Mounds are masses of living cells, swelling and shrinking as",
      "/ you watch. They feed on the death that lingers in this place, and with",
      "/ every breath you take they grow a little larger."}},
    // 35
    {"TOUCH FLESHY MOUNDS", Condition::in_room, 103,
     {"/ Best to leave them alone."}},
    // 36
    {"EXAMINE SKELETON", Condition::in_room, 106,
     {"/ The Skeleton's bones rattle with every move it makes, and the sound",
      "/ fills the air with a feeling of pure evil."}},
    // 37
    {"USE SWORD", Condition::in_room, 106,
     {"/ You thrust your sword into the Skeleton's ribcage. The blade passes",
      "/ clean through and meets nothing but air. The Skeleton throws back its",
      "/ skull, laughs, and runs off."}},
    // 38
    {"EXAMINE KNIGHT", Condition::in_room, 111,
     {"/ The Knight's mangled remains lie in a pool of his own blood. His armour",
      "/ is torn open and his chest plate is caved in, as if by a single blow of",
      "/ tremendous strength. Whatever killed him had no need of a weapon. He",
      "/ came here to fight the same evil as you, and lost. You kneel beside him",
      "/ for a moment and say a quiet prayer for his soul."}},
    // 39
    {"SEARCH KNIGHT", Condition::in_room, 111,
     {"/ You find nothing useful."}},
    // 40
    {"EXAMINE PEOPLE", Condition::in_room, 115,
     {"/ The People are finely dressed, their silks and jewels spotless. The",
      "/ horrors all around them have not touched them at all."}},
    // 41
    {"TALK TO PEOPLE", Condition::in_room, 115,
     {"/ The People ignore you and carry on as if you were not there."}},
    // 42
    {"LISTEN TO CONVERSATION", Condition::in_room, 115,
     {"/ You listen in on the Conversation. \"We are the Count's chosen few,\"",
      "/ says a man with rings on every finger. \"When the others are gone, their",
      "/ land and their gold will be ours.\" A lady raises her glass: \"Then our",
      "/ wealth will only grow, my friends.\""}},
    // 43
    {"EXAMINE COUNT", Condition::in_room, 116,
     {"/ A mist gathers in the air, and the image of the Count forms within it.",
      "/ He smiles a sinister smile, his eyes glowing in the gloom, and faint",
      "/ laughter echoes all around you."}},
    // 44
    {"EXAMINE COUNT", Condition::in_room, 119,
     {"/ The Count stands bored amid the chatter of his guests, his face still",
      "/ spattered red, until his eyes fall on you. With a thin smile he snaps",
      "/ his fingers, and the people around him burst apart into a fine mist of",
      "/ blood that settles over you like warm rain."}},
    // 45
    {"TALK TO COUNT", Condition::in_room, 119,
     {"/ \"My dear Baroness,\" the Count says, spreading his arms in welcome. \"How",
      "/ long you have chased me, and how faithfully. We are bound, you and I,",
      "/ through time itself, across every century and every grave. Did you",
      "/ truly believe you could save them? The future is not for the living, my",
      "/ dear. It never was.\""}},
}};
// clang-format on

const std::array<std::string_view, 12> help_page{
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    "PRESS ANY KEY...",
};

// The heading's second row is empty and prints as a blank row. show_inventory prints the lantern
// and sword rows only while has_lantern or has_sword equals 1. The heading and last_row are
// printed every time.
const InventoryPage inventory_page{
    {"INVENTORY...", ""},
    "/ Lantern / An old dented tin lantern to vanquish the darkness.",
    "/ Sword / Crafted out of only the finest steel in the region.",
    "PRESS ANY KEY...",
};

}  // namespace adventure
