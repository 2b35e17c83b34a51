// The key decoder on the sequences real terminals send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/KeyDecoder.h"

namespace Platform {
// GoogleTest finds PrintTo by argument-dependent lookup, so this must stand in the namespace of
// KeyStroke itself; in the unnamed namespace below it would not be found. Both halves are cast to
// int so that they print as numbers: Up shows as {0,72} and not as a raw control byte.
void PrintTo(KeyStroke k, std::ostream* os) {
  *os << "{" << int(k.ch) << "," << int(k.scan) << "}";
}
namespace TerminalInput {
// Prints all fields whatever the kind, so a value left in a field the event does not use still
// shows in a failure. The two buttons stand side by side: "10" is left held and right up.
void PrintTo(const InputEvent& e, std::ostream* os) {
  *os << "{kind " << e.kind << ", key " << int(e.key.ch) << "," << int(e.key.scan) << ", cell "
      << e.column << "," << e.row << ", buttons " << e.left << e.right << ", wheel " << e.notches
      << "}";
}
}  // namespace TerminalInput
}  // namespace Platform

namespace {

using Platform::KeyStroke;
using Platform::TerminalInput::InputEvent;
using Platform::TerminalInput::KeyDecoder;

// Everything the bytes give once they have arrived together and every timeout has passed.
std::vector<InputEvent> Decode(KeyDecoder& decoder, const std::string& bytes) {
  // Feed and Expire both append to the vector, so one list collects what came at once and what
  // came by timeout, in order.
  std::vector<InputEvent> out;
  decoder.Feed(bytes, 1000, out);
  // A single call at the sequence timeout is enough for both kinds of wait, because the lone Esc's
  // timeout is the shorter one. The decoder belongs to the caller, so key strings added to it
  // beforehand still count.
  decoder.Expire(1000 + KeyDecoder::SequenceTimeoutMs, out);
  return out;
}

// Reduces events to their keystrokes for tests that expect no mouse events. One that slips in
// fails the check at once, and its key is still pushed so that the comparison goes on. The check
// is EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<KeyStroke> Keys(const std::vector<InputEvent>& events) {
  std::vector<KeyStroke> keys;
  for (const InputEvent& e : events) {
    EXPECT_EQ(e.kind, InputEvent::Key);
    keys.push_back(e.key);
  }
  return keys;
}

// One row of a key table: a label for messages, the bytes as a terminal sends them, and the
// keystrokes they must give in order. An empty list of keys means that the bytes must type
// nothing.
struct KeyCase {
  const char* terminal;
  std::string bytes;
  std::vector<KeyStroke> keys;
};

// PrintToString escapes the control bytes; streamed raw, the ESC sequences would act on the
// terminal that shows the test output.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.terminal << " " << testing::PrintToString(c.bytes);
}

// The suites instantiated below all run the one test body that follows, so a new terminal's key
// needs a new row and no new code.
class KeyTable : public testing::TestWithParam<KeyCase> {};

// Each row gets a fresh decoder, so a pending byte or an unused prefix from one row cannot change
// the next.
TEST_P(KeyTable, GivesTheBiosKeystrokes) {
  KeyDecoder decoder;
  EXPECT_EQ(Keys(Decode(decoder, GetParam().bytes)), GetParam().keys);
}

// A key without a character: the character is 0 and the scan code tells the key. The cast is
// needed because braces refuse to narrow an int parameter to a byte; codes run up to 160 here,
// past the range of a signed char.
constexpr KeyStroke Ext(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}

// The number after the semicolon is one more than a sum of Shift 1, Alt 2 and Ctrl 4. In ESC [ 1;5
// D, 5 - 1 = 4 is Ctrl; in ESC [ 3;7 ~, 7 - 1 = 6 is Ctrl with Alt, and Ctrl decides. F1 to F10
// run from 59, with Shift from 84, with Ctrl from 94 and with Alt from 104, so Ctrl-F10 is 94 + 9
// = 103. F11 and F12 do not continue the row: they are 133 and 134.
INSTANTIATE_TEST_SUITE_P(
    Xterm, KeyTable,
    testing::Values(
        KeyCase{"xterm Up", "\x1b[A", {Ext(72)}}, KeyCase{"xterm Down", "\x1b[B", {Ext(80)}},
        KeyCase{"xterm Right", "\x1b[C", {Ext(77)}}, KeyCase{"xterm Left", "\x1b[D", {Ext(75)}},
        KeyCase{"xterm app Up", "\x1bOA", {Ext(72)}}, KeyCase{"xterm Home", "\x1b[H", {Ext(71)}},
        KeyCase{"xterm End", "\x1b[F", {Ext(79)}}, KeyCase{"xterm app Home", "\x1bOH", {Ext(71)}},
        KeyCase{"xterm app End", "\x1bOF", {Ext(79)}}, KeyCase{"xterm PgUp", "\x1b[5~", {Ext(73)}},
        KeyCase{"xterm PgDn", "\x1b[6~", {Ext(81)}}, KeyCase{"xterm Ins", "\x1b[2~", {Ext(82)}},
        KeyCase{"xterm Del", "\x1b[3~", {Ext(83)}}, KeyCase{"xterm F1", "\x1bOP", {Ext(59)}},
        KeyCase{"xterm F2", "\x1bOQ", {Ext(60)}}, KeyCase{"xterm F3", "\x1bOR", {Ext(61)}},
        KeyCase{"xterm F4", "\x1bOS", {Ext(62)}}, KeyCase{"xterm F5", "\x1b[15~", {Ext(63)}},
        KeyCase{"xterm F6", "\x1b[17~", {Ext(64)}}, KeyCase{"xterm F7", "\x1b[18~", {Ext(65)}},
        KeyCase{"xterm F8", "\x1b[19~", {Ext(66)}}, KeyCase{"xterm F9", "\x1b[20~", {Ext(67)}},
        KeyCase{"xterm F10", "\x1b[21~", {Ext(68)}}, KeyCase{"xterm F11", "\x1b[23~", {Ext(133)}},
        KeyCase{"xterm F12", "\x1b[24~", {Ext(134)}},
        KeyCase{"xterm Ctrl-Left", "\x1b[1;5D", {Ext(115)}},
        KeyCase{"xterm Ctrl-Right", "\x1b[1;5C", {Ext(116)}},
        KeyCase{"xterm Shift-Tab", "\x1b[Z", {Ext(15)}},
        KeyCase{"xterm Shift-F1", "\x1b[1;2P", {Ext(84)}},
        KeyCase{"xterm Ctrl-F1", "\x1b[1;5P", {Ext(94)}},
        KeyCase{"xterm Alt-F1", "\x1b[1;3P", {Ext(104)}},
        KeyCase{"xterm Shift-F5", "\x1b[15;2~", {Ext(88)}},
        KeyCase{"xterm Ctrl-F10", "\x1b[21;5~", {Ext(103)}},
        KeyCase{"xterm Alt-F10", "\x1b[21;3~", {Ext(113)}},
        KeyCase{"xterm Ctrl-PgUp", "\x1b[5;5~", {Ext(132)}},
        KeyCase{"xterm Ctrl-Home", "\x1b[1;5H", {Ext(119)}},
        KeyCase{"xterm Alt-Up", "\x1b[1;3A", {Ext(152)}},
        KeyCase{"xterm Shift-Up is Up", "\x1b[1;2A", {Ext(72)}},
        KeyCase{"xterm Ctrl-Alt-Del: Ctrl wins", "\x1b[3;7~", {Ext(147)}}));

// The same keys in other spellings. rxvt marks modifiers by the last byte: ^ is Ctrl, $ is Shift
// and @ is both, where Ctrl wins, so ESC [ 12 @ is Ctrl-F2, 94 + 1 = 95. It sends Shift-F3 as a
// number of its own, 25, and Alt as one more ESC before the whole sequence. The Linux console's
// ESC [ [ A needs care: the second [ could itself end a control sequence, and then the A would be
// typed as a letter.
INSTANTIATE_TEST_SUITE_P(
    Vt220RxvtLinuxTmux, KeyTable,
    testing::Values(
        KeyCase{"vt220 Home", "\x1b[1~", {Ext(71)}}, KeyCase{"vt220 End", "\x1b[4~", {Ext(79)}},
        KeyCase{"vt220 F6", "\x1b[17~", {Ext(64)}}, KeyCase{"rxvt F1", "\x1b[11~", {Ext(59)}},
        KeyCase{"rxvt F4", "\x1b[14~", {Ext(62)}}, KeyCase{"rxvt Home", "\x1b[7~", {Ext(71)}},
        KeyCase{"rxvt End", "\x1b[8~", {Ext(79)}}, KeyCase{"rxvt Ctrl-Left", "\x1bOd", {Ext(115)}},
        KeyCase{"rxvt Ctrl-Right", "\x1bOc", {Ext(116)}},
        KeyCase{"rxvt Shift-Up", "\x1b[a", {Ext(72)}},
        KeyCase{"rxvt Ctrl-Ins", "\x1b[2^", {Ext(146)}},
        KeyCase{"rxvt Shift-Del", "\x1b[3$", {Ext(83)}},
        KeyCase{"rxvt Ctrl-F1", "\x1b[11^", {Ext(94)}},
        KeyCase{"rxvt Ctrl-Shift-F2", "\x1b[12@", {Ext(95)}},
        KeyCase{"rxvt Shift-F3", "\x1b[25~", {Ext(86)}},
        KeyCase{"rxvt Shift-F10", "\x1b[34~", {Ext(93)}},
        KeyCase{"rxvt Alt-Up", "\x1b\x1b[A", {Ext(152)}},
        KeyCase{"rxvt Alt-F1", "\x1b\x1b[11~", {Ext(104)}},
        KeyCase{"linux F1", "\x1b[[A", {Ext(59)}}, KeyCase{"linux F5", "\x1b[[E", {Ext(63)}},
        KeyCase{"linux Del", "\x1b[3~", {Ext(83)}}, KeyCase{"tmux Home", "\x1b[1~", {Ext(71)}},
        KeyCase{"tmux keypad Enter", "\x1bOM", {{13, 0x1C}}},
        KeyCase{"tmux keypad 7", "\x1bOw", {{'7', 0x08}}},
        KeyCase{"tmux Ctrl-Left", "\x1b[1;5D", {Ext(115)}}));

// The scan code names the key and not the character, so a and Ctrl-A share 0x1E. Some literals are
// split because a hex escape takes in all hex digits after it: "\x1b" directly followed by d would
// be one escape. The overlong bytes E0 80 9B and C1 81 would decode to ESC and A if the length
// were not checked; they must type nothing. One character can give two keys, as ß gives s twice.
// After the broken C3 the "(" is kept, since it is a character of its own.
INSTANTIATE_TEST_SUITE_P(
    TypedKeys, KeyTable,
    testing::Values(
        KeyCase{"letter", "a", {{'a', 0x1E}}}, KeyCase{"capital", "Q", {{'Q', 0x10}}},
        KeyCase{"digit", "1", {{'1', 0x02}}}, KeyCase{"space", " ", {{' ', 0x39}}},
        KeyCase{"Enter", "\r", {{13, 0x1C}}}, KeyCase{"Tab", "\t", {{9, 0x0F}}},
        KeyCase{"Backspace 127", "\x7f", {{8, 0x0E}}}, KeyCase{"Backspace 8", "\x08", {{8, 0x0E}}},
        KeyCase{"Ctrl-A", "\x01", {{1, 0x1E}}}, KeyCase{"Ctrl-Z", "\x1a", {{26, 0x2C}}},
        KeyCase{"Ctrl-C", "\x03", {{3, 0x2E}}}, KeyCase{"lone Esc", "\x1b", {{27, 0x01}}},
        KeyCase{"Alt-D",
                "\x1b"
                "d",
                {Ext(32)}},
        KeyCase{"Alt-E",
                "\x1b"
                "e",
                {Ext(18)}},
        KeyCase{"Alt-Shift-D",
                "\x1b"
                "D",
                {Ext(32)}},
        KeyCase{"Alt-1",
                "\x1b"
                "1",
                {Ext(120)}},
        KeyCase{"Alt-Backspace", "\x1b\x7f", {Ext(14)}},
        KeyCase{"Esc Esc", "\x1b\x1b", {{27, 1}, {27, 1}}},
        KeyCase{"Alt-[ (no sequence came)", "\x1b[", {Ext(0x1A)}},
        KeyCase{"Alt-O (no sequence came)", "\x1bO", {Ext(0x18)}},
        KeyCase{"text", "ab\r", {{'a', 0x1E}, {'b', 0x30}, {13, 0x1C}}},
        KeyCase{"UTF-8 letters as their base letters",
                "Z\xc3\xabM\xc3\x9f",
                {{'Z', 0x2C}, {'e', 0x12}, {'M', 0x32}, {'s', 0x1F}, {'s', 0x1F}}},
        KeyCase{"UTF-8 shade and pound are no letters", "\xe2\x96\x91\xc2\xa3", {}},
        KeyCase{"overlong UTF-8 dropped", "\xe0\x80\x9b\xc1\x81y", {{'y', 0x15}}},
        KeyCase{"UTF-8 unmappable dropped",
                "\xe2\x82\xac"
                "x\xe6\x97\xa5",
                {{'x', 0x2D}}},
        KeyCase{"broken UTF-8 dropped", "\xc3(\xff", {{'(', 0x0A}}},
        KeyCase{"unknown sequences dropped", "\x1b[200~x\x1b[?1;2c", {{'x', 0x2D}}},
        KeyCase{"keys back to back", "\x1b[A\x1bOBq", {Ext(72), Ext(80), {'q', 0x10}}}));

// The prefix key (Ctrl-]) reaches F-keys, Alt and the rest from terminals that lack them.
INSTANTIATE_TEST_SUITE_P(PrefixKey, KeyTable,
                         testing::Values(KeyCase{"F1",
                                                 "\x1d"
                                                 "1",
                                                 {Ext(59)}},
                                         KeyCase{"F9",
                                                 "\x1d"
                                                 "9",
                                                 {Ext(67)}},
                                         KeyCase{"F10",
                                                 "\x1d"
                                                 "0",
                                                 {Ext(68)}},
                                         KeyCase{"Alt-D",
                                                 "\x1d"
                                                 "d",
                                                 {Ext(32)}},
                                         KeyCase{"Alt-E",
                                                 "\x1d"
                                                 "E",
                                                 {Ext(18)}},
                                         KeyCase{"Shift-Tab", "\x1d\t", {Ext(15)}},
                                         KeyCase{"Ctrl-Left", "\x1d\x1b[D", {Ext(115)}},
                                         KeyCase{"Ctrl-Right", "\x1d\x1b[C", {Ext(116)}},
                                         KeyCase{"the prefix itself", "\x1d\x1d", {{29, 0x1B}}},
                                         KeyCase{"Esc stays Esc", "\x1d\x1b", {{27, 1}}},
                                         KeyCase{"once only",
                                                 "\x1d"
                                                 "11",
                                                 {Ext(59), {'1', 0x02}}}));

// An ESC may be the key or the start of a sequence, and the bytes alone cannot tell, so it is held
// until its time is up. The checks pin the boundary: one millisecond early gives nothing, the
// exact time gives the key.
TEST(KeyDecoder, LoneEscWaitsForItsTimeout) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\x1b", 0, out);
  decoder.Expire(KeyDecoder::EscapeTimeoutMs - 1, out);
  EXPECT_TRUE(out.empty());
  // The deadline is a point in time on the caller's clock and not a length of time; the two are
  // equal here because the ESC was fed at 0.
  EXPECT_EQ(decoder.Deadline(), KeyDecoder::EscapeTimeoutMs);
  decoder.Expire(KeyDecoder::EscapeTimeoutMs, out);
  EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{{27, 1}}));
  // -1 means that nothing is waiting, so the caller has no timeout to keep.
  EXPECT_EQ(decoder.Deadline(), -1);
  // A letter after the timeout is a letter, not Alt with it.
  out.clear();
  decoder.Feed("d", 100, out);
  EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{{'d', 0x20}}));
}

TEST(KeyDecoder, SequenceSplitAcrossReadsIsOneKey) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\x1b", 0, out);
  decoder.Feed("[1;", 10, out);
  // Only 10 ms have passed since the last byte, so this call must leave the unfinished sequence
  // alone.
  decoder.Expire(20, out);
  decoder.Feed("5C", 20, out);
  EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{Ext(116)}));
  // The cut falls inside a three-byte character: E1 BA BD gives 0x1000 + 0xE80 + 0x3D = 0x1EBD.
  // The first two bytes must be kept until the third comes.
  decoder.Feed("\xe1\xba", 30, out);  // U+1EBD, e with tilde
  decoder.Feed("\xbd", 31, out);
  // The list was not cleared, so the Ctrl-Right from before is still at its front.
  EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{Ext(116), {'e', 0x12}}));
}

// Bytes read late, after the program was busy, still belong to the sequence they follow: a
// sequence is timed out only by Expire, which the back end calls when nothing more is waiting.
TEST(KeyDecoder, BytesReadLateGoOnFromWhatIsPending) {
  // One place to cut the bytes, with the key they must still give together. The x in front is
  // typed at once and must not disturb what is held after it. In the last case two ESCs are
  // pending, and the late [B makes them Alt-Down, 160, not two Esc keys.
  struct Cut {
    const char *first, *rest;
    KeyStroke key;
  };
  for (const Cut& cut : {Cut{"x\x1b", "[B", Ext(80)}, Cut{"x\x1b[", "B", Ext(80)},
                         Cut{"x\x1b\x1b", "[B", Ext(160)}}) {
    SCOPED_TRACE(cut.first);
    KeyDecoder decoder;
    std::vector<InputEvent> out;
    decoder.Feed(cut.first, 0, out);
    // No Expire comes between the two calls, so the jump in the clock must not by itself end the
    // wait.
    decoder.Feed(cut.rest, 2000, out);
    decoder.Expire(2000 + KeyDecoder::SequenceTimeoutMs, out);
    EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{{'x', 0x2D}, cut.key}));
  }
}

// A sequence too long to be a key is given up at the same byte whether it arrives whole or
// a byte at a time, so the keys that follow it are the same.
TEST(KeyDecoder, OverlongSequenceEndsAlikeWholeOrByteByByte) {
  // The two strings are a key sequence with too many parameters and a mouse report stretched by
  // colons.
  for (const std::string& bytes :
       {"\x1b[" + std::string(37, ';') + "1;[x", "\x1b[<0;10" + std::string(40, ':') + ";5Mx"}) {
    SCOPED_TRACE(bytes);
    KeyDecoder whole;
    std::vector<InputEvent> together = Decode(whole, bytes);
    KeyDecoder single;
    std::vector<InputEvent> apart;
    // The clock stands still at 1000, so the splitting of the bytes is the one difference between
    // the two decoders.
    for (char c : bytes) single.Feed(std::string(1, c), 1000, apart);
    single.Expire(1000 + KeyDecoder::SequenceTimeoutMs, apart);
    // The two results are compared with each other and not with a fixed list; of the keys
    // themselves just the last one is pinned, the x after the sequence.
    EXPECT_EQ(Keys(together), Keys(apart));
    // This must be ASSERT: back() on an empty vector is undefined, so the test has to stop here.
    ASSERT_FALSE(Keys(apart).empty());
    EXPECT_EQ(Keys(apart).back().ch, 'x');
  }
}

// A report cut by a slow link waits for its rest well past the lone Esc's timeout, each byte
// starting the wait again; given up, it is dropped whole and none of it is typed.
TEST(KeyDecoder, SequenceWaitsForItsRestThenIsDroppedWhole) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\x1b[<35;40;", 0, out);
  decoder.Expire(40, out);  // past the lone Esc's timeout
  // Still counted from the bytes fed at 0: the call to Expire at 40 neither ended the wait nor
  // moved it.
  EXPECT_EQ(decoder.Deadline(), KeyDecoder::SequenceTimeoutMs);
  // Button code 35 is 32 for motion plus 3 for no button, so the finished report gives a cell and
  // no button event.
  decoder.Feed("14M", 40, out);
  EXPECT_EQ(out,
            (std::vector<InputEvent>{{.kind = InputEvent::MouseCell, .column = 40, .row = 14}}));

  out.clear();
  decoder.Feed("\x1b[", 1000, out);
  long long now = 1000;
  // Eight bytes at 300 ms each end at 3400, 2400 ms after the start. Expire runs before each Feed,
  // when the last byte is 300 ms old, so a wait counted from the last byte survives.
  for (char c : std::string("<0;12;3M")) {  // the rest a byte every 300 ms
    now += 300;
    decoder.Expire(now, out);
    decoder.Feed(std::string(1, c), now, out);
  }
  EXPECT_EQ(out, (std::vector<InputEvent>{{.kind = InputEvent::MouseCell, .column = 12, .row = 3},
                                          {.kind = InputEvent::MouseButtons, .left = true}}));

  out.clear();
  decoder.Feed("\x1b[<35;4", 5000, out);
  decoder.Expire(5000 + KeyDecoder::SequenceTimeoutMs - 1, out);
  // One millisecond before the limit the cut report is still held.
  EXPECT_NE(decoder.Deadline(), -1);
  decoder.Expire(5000 + KeyDecoder::SequenceTimeoutMs, out);
  EXPECT_EQ(decoder.Deadline(), -1);
  // ESC [ alone would run out as Alt-[, but this sequence already has parameters, so running out
  // of time gives no key at all.
  EXPECT_TRUE(out.empty());
}

// Each case's bytes decoded whole, and a byte at a time with every wait run out at the end: the
// same keys both ways.
void ExpectWholeAndApart(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    // Names the case in a failure; the checks in the loop share the same lines for all cases.
    SCOPED_TRACE(c.terminal);
    KeyDecoder whole;
    EXPECT_EQ(Keys(Decode(whole, c.bytes)), c.keys);
    // A second decoder, so that nothing left over from the whole run can help or spoil the run by
    // bytes.
    KeyDecoder single;
    std::vector<InputEvent> apart;
    // All bytes carry the same time and Expire waits until the end, so no timeout can fall between
    // them.
    for (char byte : c.bytes) single.Feed(std::string(1, byte), 1000, apart);
    single.Expire(1000 + KeyDecoder::SequenceTimeoutMs, apart);
    EXPECT_EQ(Keys(apart), c.keys);
  }
}

// Control sequences that are malformed or too long: dropped up to and including their final
// byte, whole or a byte at a time, and only the key after them comes through.
TEST(KeyDecoder, MalformedSequencesAreDroppedWhole) {
  // Long enough that the sequences built from it cannot pass for ordinary ones; the decoder still
  // has to find their final byte.
  const std::string digits(5000, '9');
  const KeyStroke x{'x', 0x2D};
  // The x after each sequence shows where dropping stops: a byte too few and a piece of the
  // sequence is typed, a byte too many and the x is lost. The control inside ESC [ 1;5 must not
  // come out as Ctrl-A, nor the C as a letter. In the last case an ESC breaks off the report and
  // starts a sequence of its own, so Left, 75, comes before the x. A huge cell such as 99999 is
  // dropped, unlike 200 in the mouse table, which is pulled back to the edge.
  const std::vector<KeyCase> cases{
      {"negative cell", "\x1b[<35;-1;5Mx", {x}},
      {"huge cell", "\x1b[<35;99999;5Mx", {x}},
      {"four numbers", "\x1b[<35;1;5;7Mx", {x}},
      {"no mouse final", "\x1b[<35;1;5Xx", {x}},
      {"a control inside", "\x1b[1;5\x01;3Cx", {x}},
      {"a parameter after an intermediate", "\x1b[2 5~x", {x}},
      {"overlong mouse report", "\x1b[<" + digits + ";1;1Mx", {x}},
      {"overlong key", "\x1b[" + digits + "~x", {x}},
      {"overlong SS3", "\x1bO" + digits + "Px", {x}},
      {"cut short by a key", "\x1b[<" + digits + ";1;\x1b[Dx", {Ext(75), x}},
  };
  ExpectWholeAndApart(cases);
}

// Control strings are dropped up to their terminator, BEL or ST, or up to an ESC that starts
// something else; an old-style mouse report with a byte below 32 is no report, and the bytes
// after its ESC [ M are read afresh. The same whole or a byte at a time.
TEST(KeyDecoder, ControlStringsAndBrokenMouseReportsTypeNothing) {
  const KeyStroke x{'x', 0x2D};
  // ESC ] or ESC P with nothing after it is an Alt key once the wait runs out, but one that has
  // begun to carry text, as in "an OSC cut short", types nothing. A broken mouse report loses just
  // its ESC [ M: in "report with a control" the 9, Ctrl-A and 9 after it are all typed. ESC [ 99
  // after a broken report is an unfinished sequence of its own and goes too when its time is up.
  const std::vector<KeyCase> cases{
      {"OSC to BEL", "\x1b]0;x9\ax", {x}},
      {"APC to ST", "\x1b_x9\x1b\\x", {x}},
      {"DCS to ST", "\x1bPq#0;2;0;0;0\x1b\\x", {x}},
      {"PM to BEL", "\x1b^9\ax", {x}},
      {"SOS to ST", "\x1bX9\x1b\\x", {x}},
      {"an empty OSC", "\x1b]\ax", {x}},
      {"a long OSC", "\x1b]2;" + std::string(5000, '9') + "\ax", {x}},
      {"OSC ended by a key", "\x1b]0;x9\x1b[Ax", {Ext(72), x}},
      {"OSC ended by Esc Esc", "\x1b]0;9\x1b\x1b", {{27, 1}, {27, 1}}},
      {"Alt-] alone", "\x1b]", {Ext(0x1B)}},
      {"Alt-Shift-P alone", "\x1bP", {Ext(0x19)}},
      {"an OSC cut short", "\x1b]0;x9", {}},
      {"report with an ESC", "\x1b[M\x1b[99", {}},
      {"report with a key after", "\x1b[M\x1b[Ax", {Ext(72), x}},
      {"report with a control",
       "\x1b[M9\x01"
       "9",
       {{'9', 0x0A}, {1, 0x1E}, {'9', 0x0A}}},
      {"report cut by Enter", "\x1b[M\r", {{13, 0x1C}}},
  };
  ExpectWholeAndApart(cases);
}

// A control string that never ends keeps no more than its start waiting, however much of it
// comes; its end still ends it.
TEST(KeyDecoder, AStringNeverEndedTakesNoMoreRoom) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\x1b]0;", 0, out);
  for (int piece = 0; piece < 1000; ++piece) {
    // The pieces are 1001 to 1007 bytes long, so the ends of the reads fall at shifting places in
    // the string; together they come to just over a million bytes.
    decoder.Feed(std::string(piece % 7 + 1, 'a') + std::string(1000, '9'), piece, out);
    // Checked after each piece, not just at the end, so that growth between reads is caught;
    // ASSERT stops at the first piece that goes over.
    ASSERT_LE(decoder.PendingBytes(), KeyDecoder::LongestKept);
  }
  // The BEL must still close the string although most of it was not kept, and the x right after it
  // in the same read must be a key again.
  decoder.Feed("\ax", 1000, out);
  EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{{'x', 0x2D}}));
  EXPECT_EQ(decoder.PendingBytes(), 0u);
}

TEST(KeyDecoder, TerminalsOwnKeyStringsWin) {
  // A console whose F1 and F2 are ESC [ M and ESC [ N (the first would be a mouse report).
  KeyDecoder decoder;
  // Added before any bytes are fed. Without it ESC [ M would open a mouse report and be dropped,
  // because the ESC after it is below 32.
  decoder.AddKeyString("\x1b[M", Ext(59));
  decoder.AddKeyString("\x1b[N", Ext(60));
  EXPECT_EQ(Keys(Decode(decoder, "\x1b[M\x1b[Nx")),
            (std::vector<KeyStroke>{Ext(59), Ext(60), {'x', 0x2D}}));
}

// A string added by the caller can be longer than a form the decoder knows. ESC [ [ and a letter
// is the Linux console's shape for F-keys, so the decoder must not settle at the Z while a longer
// string of its own still fits.
TEST(KeyDecoder, OwnStringPrefixWaitsForTheRest) {
  KeyDecoder decoder;
  decoder.AddKeyString("\x1b[[Z9", Ext(68));
  std::vector<InputEvent> out;
  decoder.Feed("\x1b[[Z", 0, out);
  EXPECT_TRUE(out.empty());
  // The last byte completes the string, so the key comes at once without a call to Expire, and the
  // 9 is not typed.
  decoder.Feed("9", 5, out);
  EXPECT_EQ(Keys(out), (std::vector<KeyStroke>{Ext(68)}));
}

// Like KeyCase, but with whole events, since the order of cells, buttons and keys matters here.
struct MouseCase {
  const char* what;
  std::string bytes;
  std::vector<InputEvent> events;
};
void PrintTo(const MouseCase& c, std::ostream* os) {
  *os << c.what;
}

// Cells count from 1, as in the reports: columns 1 to 80 and rows 1 to 25. Fields not named keep
// their defaults, which the comparison relies on.
InputEvent Cell(int column, int row) {
  return {.kind = InputEvent::MouseCell, .column = column, .row = row};
}
// Gives the state of both buttons after a change, not which one changed: right pressed while left
// is held is (true, true).
InputEvent Buttons(bool left, bool right) {
  return {.kind = InputEvent::MouseButtons, .left = left, .right = right};
}
// Up is negative and down is positive, one for each report.
InputEvent Wheel(int notches) {
  return {.kind = InputEvent::MouseWheel, .notches = notches};
}

class MouseTable : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseTable, GivesCellsButtonsAndWheel) {
  KeyDecoder decoder;
  // The decoder lives for the whole row, so it can remember a held button from one report to the
  // next, as "SGR both held" needs.
  EXPECT_EQ(Decode(decoder, GetParam().bytes), GetParam().events);
}

// A press gives the cell first and then the buttons, so the click lands where the pointer is. In
// the button code 0 is left, 1 middle, 2 right; 32 is added for motion and 64 for the wheel. SGR
// reports end in M for a press and m for a release. The X10 form adds 32 to each byte: 32, 35, 36
// is button 0 at column 3, row 4, and a first byte of 35 is code 3, a release. A cell of 200, 100
// is held to 80, 25.
INSTANTIATE_TEST_SUITE_P(
    Reports, MouseTable,
    testing::Values(
        MouseCase{"SGR left press", "\x1b[<0;10;5M", {Cell(10, 5), Buttons(true, false)}},
        MouseCase{"SGR left press and release",
                  "\x1b[<0;10;5M\x1b[<0;10;5m",
                  {Cell(10, 5), Buttons(true, false), Cell(10, 5), Buttons(false, false)}},
        MouseCase{"SGR right press", "\x1b[<2;1;1M", {Cell(1, 1), Buttons(false, true)}},
        MouseCase{"SGR both held",
                  "\x1b[<0;3;3M\x1b[<2;3;3M",
                  {Cell(3, 3), Buttons(true, false), Cell(3, 3), Buttons(true, true)}},
        MouseCase{"SGR motion", "\x1b[<35;20;7M", {Cell(20, 7)}},
        MouseCase{"SGR drag with left", "\x1b[<32;21;7M", {Cell(21, 7)}},
        MouseCase{"SGR wheel up", "\x1b[<64;5;6M", {Cell(5, 6), Wheel(-1)}},
        MouseCase{"SGR wheel down", "\x1b[<65;5;6M", {Cell(5, 6), Wheel(1)}},
        MouseCase{"SGR middle ignored", "\x1b[<1;5;6M", {Cell(5, 6)}},
        MouseCase{"SGR past the screen", "\x1b[<35;200;100M", {Cell(80, 25)}},
        MouseCase{"X10 press and release",
                  std::string("\x1b[M") + char(32) + char(35) + char(36) + "\x1b[M" + char(35) +
                      char(35) + char(36),
                  {Cell(3, 4), Buttons(true, false), Cell(3, 4), Buttons(false, false)}},
        MouseCase{"mouse between keys",
                  "a\x1b[<35;2;2Mb",
                  {InputEvent{InputEvent::Key, {'a', 0x1E}}, Cell(2, 2),
                   InputEvent{InputEvent::Key, {'b', 0x30}}}}));

// Esc pressed while the mouse moves: its ESC comes just before a report, and stays Esc.
TEST(KeyDecoder, EscJustBeforeAMouseReportIsEsc) {
  // The same motion in both forms: in the second, C is 67 - 32 = 35 and each quote is 34 - 32 = 2.
  // Before a key's sequence the extra ESC would mean Alt, as in rxvt's Alt-Up; before a mouse
  // report it must come out as a key of its own, ahead of the cell.
  for (const std::string& report : {std::string("\x1b[<35;2;2M"), std::string("\x1b[MC\"\"")}) {
    KeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, "\x1b" + report),
              (std::vector<InputEvent>{InputEvent{InputEvent::Key, {27, 1}}, Cell(2, 2)}));
  }
}

// The prefix waits for the next key, not the next event: the motion passes through as a cell, and
// the 5 still becomes F5, 59 + 4 = 63.
TEST(KeyDecoder, MouseMotionDoesNotUseUpThePrefix) {
  KeyDecoder decoder;
  EXPECT_EQ(Decode(decoder,
                   "\x1d\x1b[<35;2;2M"
                   "5"),
            (std::vector<InputEvent>{Cell(2, 2), InputEvent{InputEvent::Key, Ext(63)}}));
}

}  // namespace
