#pragma once

// Where the tests find the programs the build made and the files kept in the source folder.
// They are compiled into one generated unit (tests/CMakeLists.txt) instead of being defined for
// every unit, so the other units compile the same in every clone and the compiler cache reuses
// them.
namespace brontel::test_paths {

extern const char* const kRenderProgram;      // brontel-render
extern const char* const kProgramFolder;      // the folder holding brontel
extern const char* const kExamples;           // examples/ of the source folder
extern const char* const kFuzzCorpus;         // fuzz/corpus/
extern const char* const kFuzzRegressions;    // fuzz/regressions/
extern const char* const kWebTests;           // tests/web/, the web skin's driver
extern const char* const kGtkProbe;           // shows GTK 4 buttons dressed by a GTK skin
extern const char* const kQtQuickTests;       // tests/qtquick/, the QML button probe
extern const char* const kTestData;           // tests/data/
extern const char* const kValidateDesigns;    // checks design texts against the schema
extern const char* const kDesignSchema;       // the design format's schema as the build makes it
extern const char* const kKillAtCall;         // preloaded: kills at the n-th call changing files
extern const char* const kFailOpen;           // preloaded: fails opening the files named
extern const char* const kStateImagesWriter;  // writes the window's four images

}  // namespace brontel::test_paths
