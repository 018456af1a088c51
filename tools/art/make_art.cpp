// make_art [output-directory]
// Draws Tarnwick's bitmaps (at 1x and at every larger display scale), logo and
// icon, synthesises its sound cues and writes the resource script that names them. The output directory defaults
// to the repository's resources/. Same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "artwork.h"
#include "glyphs.h"
#include "resources/layout.h"
#include "raster.h"
#include "sounds.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc > 2) {
        std::fprintf(stderr, "usage: make_art [output-directory]\n");
        return 2;
    }
    const fs::path out = argc == 2 ? fs::path(argv[1]) : fs::path(TARNWICK_RESOURCES_DIR);
    std::error_code error;
    fs::create_directories(out / "bitmaps", error);
    fs::create_directories(out / "sounds", error);
    if (error) {
        std::fprintf(stderr, "make_art: cannot create %s: %s\n", out.string().c_str(), error.message().c_str());
        return 1;
    }
    if (!OpenFont(TARNWICK_ART_FONT)) return 1;

    bool ok = true;
    std::string rc =
        "/* The artwork, sound cues and icon, written by tools/art/make_art: edit the\n"
        "   generator, not this file. Paths are relative to resources/. */\n"
        "#include \"resource_ids.h\"\n\n";

    for (const Picture& p : DrawPictures()) {
        const std::string file = "bitmaps/" + p.name + ".bmp";
        ok = (p.paletted ? WriteBmp8((out / file).string(), p.canvas) : WriteBmp24((out / file).string(), p.canvas)) && ok;
        rc += p.nameMacro + " BITMAP \"" + file + "\"\n";
    }
    rc += "\n";
    // The same bitmaps for larger display scales, compressed: the program decodes
    // the one it needs at start-up.
    for (int percent : Layout::ArtScalePercents) {
        const std::string folder = "bitmaps/" + std::to_string(percent);
        fs::create_directories(out / folder, error);
        for (const Picture& p : DrawBoardPictures(percent)) {
            const std::string file = folder + "/" + p.name + ".png";
            const std::vector<uint8_t> png = EncodePng(p.canvas);
            ok = !png.empty() && WriteBytes((out / file).string(), png) && ok;
            rc += p.name + "_" + std::to_string(percent) + " SCALED_ART_TYPE \"" + file + "\"\n";
        }
        rc += "\n";
    }
    for (const SoundFile& s : MakeSounds()) {
        const std::string file = "sounds/" + s.name + ".wav";
        ok = WriteBytes((out / file).string(), s.wave) && ok;
        rc += s.idMacro + " SOUND_RESOURCE_TYPE \"" + file + "\"\n";
    }
    rc += "\n";
    ok = WriteIco((out / "Tarnwick.ico").string(), DrawIconImages()) && ok;
    rc += "IDI_TARNWICK ICON \"Tarnwick.ico\"\n";
    ok = WriteBytes((out / "art.rc").string(), std::vector<uint8_t>(rc.begin(), rc.end())) && ok;

    CloseFont();
    return ok ? 0 : 1;
}
