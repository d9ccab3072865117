/*
 * Turns the command line into a SheetOptions, starts the engine and writes the picture that
 * DrawSheet returns as a PNG. Failures in the inner try are logged rather than returned, and the
 * exit code is then taken from the log.
 */
#include <CLI/CLI.hpp>

#include "platform/base/data_file.h"
#include "platform/base/log.h"
#include "platform/render/capture.h"
#include "platform/scene/engine.h"
#include "sheet.h"

int main(int count, char** arguments) try {
    using namespace zorvers;
    SheetOptions options;
    std::string output, background = "#8fc4ea";
    std::vector<std::string> angles{"25,12"};
    CLI::App program{"Draws models, sprites and particle effects to a contact sheet.", "zorvers-sheet"};
    program.add_option("output", output, "The PNG file to write")->required();
    program.add_option("names", options.names, "Models, sprites, effects, folders of them, or 'effects'")->required();
    // Each --angle takes a single value, as a vector option would otherwise go on to swallow the
    // positional arguments after it.
    program.add_option("--angle", angles, "AROUND[,DOWN] in degrees: 0 sees +z, 180 sees -z. May be repeated")
        ->allow_extra_args(false);
    program.add_option("--variant", options.variant, "Only this variant")->check(CLI::PositiveNumber);
    program.add_option("--node", options.node, "Frames this node");
    program.add_option("--cell", options.cell, "The side of one picture in pixels")->check(CLI::Range(32, 1800));
    program.add_option("--background", background, "As #rrggbb");
    CLI11_PARSE(program, count, arguments);

    try {
        options.background = DataValue{background, "--background"}.AsColor();
        for (const std::string& angle : angles) {
            const std::vector<float> numbers = DataValue{angle, "--angle"}.Floats();
            // The second number falls back to 8: "90" becomes {90, 8}, while "25,12" stays {25,
            // 12}.
            options.angles.push_back({numbers.at(0), numbers.size() > 1 ? numbers[1] : 8});
        }
        // DrawSheet needs a running engine, so this object must outlive the call even though
        // nothing else uses it.
        const Engine engine;
        if (!SavePng(DrawSheet(options), output)) Log::Error("Cannot write {}", output);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return Log::TakeErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
