#include "calculators/currency/exchange_rates.h"

namespace velmar::currency {

namespace exchange_rate_design {

using namespace design;

constexpr Box Boxes[] = {
    title("ExRateTitle", "Exchange Rates", {8, 6, 588, 32}),
    panel("ExRatePanel", {8, 44, 588, 204}),
    group("ProxyGroup", " Proxy Configuration ", {306, 254, 290, 54}),
    group("SaveLoadGroup", " Save/Load Rate Files ", {306, 312, 290, 58}),
};

constexpr Field Fields[] = {
    {.name = "CurFromEdit", .parent = "ExRatePanel", .label = "Currency Amount", .labelRect = {10, 8, 136, 18},
     .rect = {10, 28, 136, 24}, .decimals = ExRateDefaultPlaces, .hint = "Enter currency amount or read converted amount.",
     .min = 0, .max = ExRateAmountMax, .what = "The amount to convert"},
    {.name = "CurToEdit", .parent = "ExRatePanel", .label = "Currency Amount", .labelRect = {10, 62, 136, 18},
     .rect = {10, 82, 136, 24}, .decimals = ExRateDefaultPlaces, .hint = "Enter currency amount or read converted amount.",
     .min = 0, .max = ExRateAmountMax, .what = "The converted amount"},
};

constexpr Note Notes[] = {
    {.name = "CountryHeading", .text = "Country/Currency", .rect = {156, 8, 200, 18}, .parent = "ExRatePanel"},
    {.name = "IsoHeading", .text = "ISO-4217 Code", .rect = {384, 8, 150, 18}, .parent = "ExRatePanel"},
    {.name = "ConvertsToLabel", .text = "Converts To", .rect = {156, 58, 420, 20}, .parent = "ExRatePanel",
     .colour = Colour::Green, .align = Align::Centre},
    {.name = "Date", .text = "", .rect = {10, 112, 400, 20}, .parent = "ExRatePanel", .colour = Colour::Green},
    {.name = "CurSpinLabel", .text = "Decimal places:", .rect = {420, 112, 100, 22}, .parent = "ExRatePanel",
     .align = Align::Right},
    // The third has two lines: after a download it may list the currencies that
    // kept their earlier rates.
    {.name = "InfoLabel", .text = "", .rect = {10, 134, 568, 16}, .parent = "ExRatePanel", .colour = Colour::Green},
    {.name = "InfoLabel2", .text = "", .rect = {10, 150, 568, 16}, .parent = "ExRatePanel", .colour = Colour::Green},
    {.name = "InfoLabel3", .text = "", .rect = {10, 166, 568, 34}, .parent = "ExRatePanel", .colour = Colour::Green},
    {.name = "ProxyHostLabel", .text = "Proxy:", .rect = {6, 22, 44, 22}, .parent = "ProxyGroup",
     .align = Align::Right},
    {.name = "ProxyPortLabel", .text = "Proxy Port:", .rect = {172, 22, 70, 22}, .parent = "ProxyGroup",
     .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "HttpBut", .caption = "&Download Latest Exchange Rates", .rect = {8, 256, 290, 32},
     .hint = "First connect to the internet.", .colour = Colour::Blue, .bold = true, .italic = true,
     .underline = true},
    {.name = "AbortBtn", .caption = "&Abort", .rect = {8, 294, 290, 28}},
    {.name = "SaveBtn", .caption = "&Save Rates", .rect = {8, 22, 133, 28}, .parent = "SaveLoadGroup",
     .hint = "Save current rates to file."},
    {.name = "OpenBtn", .caption = "L&oad Rates", .rect = {149, 22, 133, 28}, .parent = "SaveLoadGroup",
     .hint = "Load rates from file."},
};

// The lists take the currencies of the rate file when it is loaded. The
// [Exchange] keys keep the choices, the places and the proxy; they are applied
// again whenever rates are loaded.
constexpr Control Controls[] = {
    // [docs: qt properties]
    Choice{.name = "CurFrom", .parent = "ExRatePanel", .rect = {156, 28, 422, 24},
           .hint = "Select currency.", .setting = {"Exchange", "From"}, .bold = true, .face = Face::CourierNew,
           .qt = {{"maxVisibleItems", 12}}},
    // [docs end]
    Choice{.name = "CurTo", .parent = "ExRatePanel", .rect = {156, 82, 422, 24},
           .hint = "Select currency.", .setting = {"Exchange", "To"}, .bold = true, .face = Face::CourierNew,
           .qt = {{"maxVisibleItems", 12}}},
    SpinBox{.name = "CurSpin", .parent = "ExRatePanel", .rect = {524, 112, 54, 22}, .min = 0,
            .max = ExRateMaxPlaces, .value = ExRateDefaultPlaces, .hint = "Set number of decimal places desired.",
            .setting = {"Exchange", "Places"}, .what = "Decimal places"},
    Line{.name = "ProxyHostEdit", .parent = "ProxyGroup", .rect = {54, 22, 116, 22},
         .setting = {"Exchange", "Host"}},
    Line{.name = "ProxyPortEdit", .parent = "ProxyGroup", .rect = {246, 22, 38, 22}, .maxLength = 5,
         .setting = {"Exchange", "Port"}, .what = "Proxy Port"},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace exchange_rate_design

const design::Design &exchangeRateDesign()
{
    return exchange_rate_design::Table;
}

} // namespace velmar::currency
