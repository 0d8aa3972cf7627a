#include "tools/numbers/morse_code.h"

namespace velmar::numbers {

namespace morse_code_design {

using namespace design;

constexpr Box Boxes[] = {
    title("MorseTitlePanel", "Morse Code", {8, 6, 432, 36}),
    group("FromGroup", " Enter Text to Translate ", {8, 50, 576, 112}),
    group("ToGroup", " Enter Morse Code to Translate ", {8, 168, 576, 112}),
};

constexpr Note Notes[] = {
    {.name = "FrequencyLabel", .text = "Frequency", .rect = {30, 288, 160, 18}, .align = Align::Centre},
    {.name = "FrequencyLow", .text = "L", .rect = {30, 338, 20, 16}},
    {.name = "FrequencyHigh", .text = "H", .rect = {170, 338, 20, 16}, .align = Align::Right},
    {.name = "SpeedLabel", .text = "Speed", .rect = {216, 288, 160, 18}, .align = Align::Centre},
    {.name = "SpeedSlow", .text = "S", .rect = {216, 338, 20, 16}},
    {.name = "SpeedFast", .text = "F", .rect = {356, 338, 20, 16}, .align = Align::Right},
    {.name = "VolumeLabel", .text = "Volume", .rect = {402, 288, 160, 18}, .align = Align::Centre},
    {.name = "VolumeLow", .text = "L", .rect = {402, 338, 20, 16}},
    {.name = "VolumeHigh", .text = "H", .rect = {542, 338, 20, 16}, .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "SaveWav", .caption = "C&reate Wav File", .rect = {448, 8, 136, 32},
     .hint = "Save Morse code to wav file"},
    {.name = "MorsePlayBtn", .caption = "Pla&y", .hint = "Play the morse code"},
    {.name = "MorseStopBtn", .caption = "&Stop", .hint = "Stop playback"},
};

// The text box and the code box take what has a code, and tell of any other
// key with a message when they are left; the window shows the text in upper
// case as it is typed.
constexpr Control Controls[] = {
    Text{.name = "MorseFrom", .parent = "FromGroup", .rect = {8, 22, 560, 82},
         .hint = "Enter text to convert to Morse code", .accepts = MorseTextCharacters,
         .refusal = "The text takes the letters A to Z, the digits, blanks and . , : ? ' - / \\ [ ] \" @ \u00C4 "
                    "\u00C0 \u00C9 \u00D6 \u00DC ! only: nothing else has a Morse code.",
         .windowRewrites = true, .pixels = 16},
    Text{.name = "MorseTo", .parent = "ToGroup", .rect = {8, 22, 560, 82},
         .hint = "Enter Morse code to convert to text", .accepts = MorseCodeCharacters,
         .refusal = "Morse code takes dots (.), dashes (-) and blanks only.", .windowRewrites = true, .bold = true,
         .face = Face::FixedPitch, .pixels = 16},
    Slider{.name = "MorseSpeedTrack", .rect = {30, 308, 160, 28}, .min = 1, .max = 11,
           .value = 6, .hint = "Adjust the frequency or tone of playback", .setting = {"MorseSound", "Frequency"}},
    Slider{.name = "MorseDurationTrack", .rect = {216, 308, 160, 28}, .min = 1, .max = 11,
           .value = 6, .hint = "Adjust the speed of playback", .setting = {"MorseSound", "Speed"}},
    Slider{.name = "MorseVolumeTrack", .rect = {402, 308, 160, 28}, .min = 1, .max = 11,
           .value = 6, .hint = "Adjust the volume of playback", .setting = {"MorseSound", "Volume"}},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace morse_code_design

const design::Design &morseDesign()
{
    return morse_code_design::Table;
}

} // namespace velmar::numbers
