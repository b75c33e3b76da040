// Validates a content folder: every settings, configuration, controller, clip list, template and
// scene file is read strictly; each problem is printed with its file and JSON path. Exits 1 on
// any problem.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/JsonWriter.h"
#include "engine/content/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tools/validate/Registrations.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the game's content files"};
    std::string root = "content";
    std::string dump;
    bool quiet = false;
    app.add_option("content", root, "content folder (default: content)");
    app.add_option("--dump", dump, "print a template as loaded, in the object-file form");
    app.add_flag("-q,--quiet", quiet, "print only problems");
    CLI11_PARSE(app, argc, argv);

    if (quiet) engine::Log::SetMinLevel(engine::LogLevel::Warning);
    validate::RegisterContentTypes();

    if (!dump.empty()) {
        engine::Assets::SetContentRoot(root);
        engine::Engine eng;
        engine::SceneObject* t = engine::Assets::GetTemplate(dump);
        if (!t) return 1;
        std::printf("%s\n", engine::DumpObject(*t).dump(2).c_str());
        return 0;
    }

    int problems = engine::Validator::Run(root);
    if (problems > 0) {
        std::fprintf(stderr, "validate: %d problem%s in %s\n", problems, problems == 1 ? "" : "s",
                     root.c_str());
        return 1;
    }
    if (!quiet) std::printf("validate: %s is clean\n", root.c_str());
    return 0;
}
