#include "language/word_texts.h"

#include <array>

#include "text/case_fold.h"

namespace tessaly::language {
namespace {

using K = WordKind;

// Our own words for what each does in play. An element's text says what touching it does.
constexpr std::array kTexts = {
    // Commands.
    WordText{K::kCommand, "become", "#become [COLOUR] ELEMENT",
             "Turns the object into the element (in the colour, else its tile's) and ends its "
             "program: the object is gone."},
    WordText{K::kCommand, "bind", "#bind NAME",
             "Runs the program of the object named NAME from its first line, in place of its "
             "own. Waits on this line until such an object exists."},
    WordText{K::kCommand, "change", "#change [COLOUR] ELEMENT [COLOUR] ELEMENT",
             "Changes every tile of the board holding the first element (in the first colour) "
             "into the second."},
    WordText{K::kCommand, "char", "#char NUMBER",
             "Shows the object as the character of that code, 1 to 255. A word that is no "
             "number reads as 0, which shows nothing."},
    WordText{K::kCommand, "clear", "#clear FLAG", "Clears the flag, if it is set."},
    WordText{K::kCommand, "cycle", "#cycle NUMBER",
             "The object acts every NUMBER ticks from now on (1 is the fastest)."},
    WordText{K::kCommand, "die", "#die", "The object is gone, leaving an empty tile."},
    WordText{K::kCommand, "endgame", "#endgame", "Ends the game: the player's health becomes 0."},
    WordText{K::kCommand, "give", "#give COUNTER NUMBER",
             "Adds NUMBER to the counter: ammo, gems, health, score or torches."},
    WordText{K::kCommand, "lock", "#lock",
             "Locks the object: messages from other objects and the game no longer reach it."},
    WordText{K::kCommand, "play", "#play NOTES",
             "Plays the notes: letters a to g, # and ! for sharp and flat, t s i q h w for "
             "the lengths, + and - for the octave, x for a rest, 0 to 9 for drums."},
    WordText{K::kCommand, "put", "#put DIRECTION [COLOUR] ELEMENT",
             "Puts the element on the tile beside the object in that direction, pushing what "
             "stands there if it can."},
    WordText{K::kCommand, "set", "#set FLAG", "Sets the flag; the world holds ten at most."},
    WordText{K::kCommand, "shoot", "#shoot DIRECTION",
             "Fires a bullet in that direction, with the shooting sound."},
    WordText{K::kCommand, "take", "#take COUNTER NUMBER [COMMAND]",
             "Takes NUMBER from the counter; when there is not enough, nothing is taken and "
             "the command after it runs instead."},
    WordText{K::kCommand, "throwstar", "#throwstar DIRECTION",
             "Throws a star in that direction; it seeks the player for a while."},
    WordText{K::kCommand, "unlock", "#unlock", "Lets messages reach the object again."},
    WordText{K::kCommand, "go", "#go DIRECTION",
             "Moves one tile in that direction; when the way is blocked, it waits on this line "
             "and tries again next turn."},
    WordText{K::kCommand, "idle", "#idle", "Waits one turn."},
    WordText{K::kCommand, "end", "#end",
             "Stops the program here until a message sends it to a label."},
    WordText{K::kCommand, "restart", "#restart", "Goes back to the program's first line."},
    WordText{K::kCommand, "try", "#try DIRECTION [COMMAND]",
             "Tries one step in that direction; when it is blocked, the command after it runs "
             "instead. The turn ends either way."},
    WordText{K::kCommand, "walk", "#walk DIRECTION",
             "Keeps walking in that direction, one tile a turn, while the program goes on; "
             "#walk i stops. A blocked walker sends itself :thud."},
    WordText{K::kCommand, "if", "#if CONDITION [then] COMMAND",
             "Runs the rest of the line when the condition holds: alligned, any, blocked, "
             "contact, not, or a flag."},
    WordText{K::kCommand, "send", "#send [NAME:]LABEL",
             "Sends the program to its label, or every object named NAME (all: every other "
             "object) to "
             "theirs."},
    WordText{K::kCommand, "zap", "#zap LABEL",
             "Turns the first live :LABEL of this program into a comment, so messages go to "
             "the next one."},
    WordText{K::kCommand, "restore", "#restore LABEL",
             "Brings back every label of that name that #zap turned into a comment."},
    // Conditions.
    WordText{K::kCondition, "alligned", "#if alligned COMMAND",
             "Holds when the object stands in the player's row or column."},
    WordText{K::kCondition, "any", "#if any [COLOUR] ELEMENT COMMAND",
             "Holds when some tile of the board holds the element (in the colour)."},
    WordText{K::kCondition, "blocked", "#if blocked DIRECTION COMMAND",
             "Holds when the object could not step that way. It reads one direction word."},
    WordText{K::kCondition, "contact", "#if contact COMMAND",
             "Holds when the player stands on a tile beside the object."},
    WordText{K::kCondition, "not", "#if not CONDITION COMMAND",
             "Holds when the condition after it does not."},
    // Directions.
    WordText{K::kDirection, "n", "n", "North: up the board."},
    WordText{K::kDirection, "s", "s", "South: down the board."},
    WordText{K::kDirection, "e", "e", "East: to the right."},
    WordText{K::kDirection, "w", "w", "West: to the left."},
    WordText{K::kDirection, "north", "north", "Up the board."},
    WordText{K::kDirection, "south", "south", "Down the board."},
    WordText{K::kDirection, "east", "east", "To the right."},
    WordText{K::kDirection, "west", "west", "To the left."},
    WordText{K::kDirection, "i", "i", "Idle: no direction; a step waits a turn."},
    WordText{K::kDirection, "idle", "idle", "No direction; a step waits a turn."},
    WordText{K::kDirection, "seek", "seek",
             "Towards the player (away from him while he is energized)."},
    WordText{K::kDirection, "flow", "flow", "The way the object is walking."},
    WordText{K::kDirection, "opp", "opp DIRECTION", "The opposite of the direction after it."},
    WordText{K::kDirection, "cw", "cw DIRECTION", "The direction after it, turned clockwise."},
    WordText{K::kDirection, "ccw", "ccw DIRECTION",
             "The direction after it, turned counter-clockwise."},
    WordText{K::kDirection, "rndp", "rndp DIRECTION",
             "At random, one of the two directions at right angles to the one after it."},
    WordText{K::kDirection, "rndns", "rndns", "At random, north or south."},
    WordText{K::kDirection, "rndne", "rndne", "At random, north or east."},
    WordText{K::kDirection, "rndew", "rndew", "At random, east or west."},
    // Counters.
    WordText{K::kCounter, "ammo", "ammo", "The player's bullets."},
    WordText{K::kCounter, "gems", "gems", "The player's gems."},
    WordText{K::kCounter, "health", "health", "The player's health; at 0 the game is over."},
    WordText{K::kCounter, "score", "score", "The player's score."},
    WordText{K::kCounter, "torches", "torches", "The player's torches."},
    // Elements: what touching each does.
    WordText{K::kElement, "empty", "empty", "Nothing: the player walks in."},
    WordText{K::kElement, "player", "player", "The player."},
    WordText{K::kElement, "ammo", "ammo", "Touched: five more bullets, and it is gone."},
    WordText{K::kElement, "torch", "torch", "Touched: one more torch, and it is gone."},
    WordText{K::kElement, "gem", "gem", "Touched: one more gem, one more health, ten points."},
    WordText{K::kElement, "key", "key",
             "Touched: the key of its colour is taken, unless the player holds one already."},
    WordText{K::kElement, "door", "door",
             "Touched: opens with the key of its colour, which it uses up; else it stays shut."},
    WordText{K::kElement, "scroll", "scroll", "Touched: shows its program's text, and is gone."},
    WordText{K::kElement, "passage", "passage",
             "Touched: takes the player to its destination board, onto the passage there of "
             "the same colour."},
    WordText{K::kElement, "duplicator", "duplicator",
             "Copies the tile on one side to the other; touched, nothing."},
    WordText{K::kElement, "bomb", "bomb",
             "Touched: lit, it counts down and blasts what is around it; a lit one is pushed."},
    WordText{K::kElement, "energizer", "energizer",
             "Touched: for a while the player hurts the creatures he meets instead; every object "
             "is sent :energize."},
    WordText{K::kElement, "star", "star", "Touched: hurts the player."},
    WordText{K::kElement, "clockwise", "clockwise", "Turns the tiles around it; touched, nothing."},
    WordText{K::kElement, "counter", "counter",
             "Turns the tiles around it the other way; touched, nothing."},
    WordText{K::kElement, "bullet", "bullet", "Touched: hurts the player."},
    WordText{K::kElement, "water", "water",
             "Blocks the player: \"Your path is blocked by water.\" Bullets fly over it."},
    WordText{K::kElement, "forest", "forest", "Touched: cleared, the player walks in."},
    WordText{K::kElement, "solid", "solid", "A wall nothing passes."},
    WordText{K::kElement, "normal", "normal", "A wall nothing passes."},
    WordText{K::kElement, "breakable", "breakable", "A wall a bullet breaks."},
    WordText{K::kElement, "boulder", "boulder", "Pushed in any direction."},
    WordText{K::kElement, "sliderns", "sliderns", "Pushed north or south only."},
    WordText{K::kElement, "sliderew", "sliderew", "Pushed east or west only."},
    WordText{K::kElement, "fake", "fake", "Looks like a wall; the player walks through it."},
    WordText{K::kElement, "invisible", "invisible",
             "An unseen wall; touched, it becomes a normal wall and blocks the player."},
    WordText{K::kElement, "blinkwall", "blinkwall", "Fires rays of wall on and off."},
    WordText{K::kElement, "transporter", "transporter",
             "Touched: carries the player through to the next transporter facing back."},
    WordText{K::kElement, "line", "line", "A wall drawn as lines."},
    WordText{K::kElement, "ricochet", "ricochet", "Bounces bullets back."},
    WordText{K::kElement, "bear", "bear", "Touched: hurts the player, and is gone."},
    WordText{K::kElement, "ruffian", "ruffian", "Touched: hurts the player, and is gone."},
    WordText{K::kElement, "object", "object",
             "Runs its program; touched, it is sent :touch (unless it is locked)."},
    WordText{K::kElement, "slime", "slime", "Spreads over the empty tiles around it."},
    WordText{K::kElement, "shark", "shark", "Swims in water and hurts the player it meets."},
    WordText{K::kElement, "spinninggun", "spinninggun", "Fires at the player; touched, nothing."},
    WordText{K::kElement, "pusher", "pusher", "Pushes what is in its way."},
    WordText{K::kElement, "lion", "lion", "Touched: hurts the player, and is gone."},
    WordText{K::kElement, "tiger", "tiger", "Shoots; touched, hurts the player, and is gone."},
    WordText{K::kElement, "head", "head", "A centipede's head; touched, hurts the player."},
    WordText{K::kElement, "segment", "segment",
             "A centipede's segment; touched, hurts the player."},
    // Colours, as the commands read them.
    WordText{K::kColour, "blue", "blue", "The colour blue."},
    WordText{K::kColour, "green", "green", "The colour green."},
    WordText{K::kColour, "cyan", "cyan", "The colour cyan."},
    WordText{K::kColour, "red", "red", "The colour red."},
    WordText{K::kColour, "purple", "purple", "The colour purple."},
    WordText{K::kColour, "yellow", "yellow", "The colour yellow."},
    WordText{K::kColour, "white", "white", "The colour white."},
};

}  // namespace

std::vector<WordText> WordsOf(WordKind kind) {
  std::vector<WordText> words;
  for (const WordText& text : kTexts)
    if (text.kind == kind) words.push_back(text);
  return words;
}

std::optional<WordText> WordTextOf(WordKind kind, std::string_view word) {
  for (const WordText& text : kTexts)
    if (text.kind == kind && EqualIgnoringCase(text.word, word)) return text;
  return std::nullopt;
}

}  // namespace tessaly::language
