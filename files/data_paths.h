// Full paths of every data file, below <working directory>\data.
#pragma once

#include <cstdint>

constexpr uint32_t DataPathSize = 256;  // 255 characters and a terminator

// The data folder's files by name; the word lists are dic3.dat .. dic8.dat, the answer
// list files/answer_list.h's AnswerListFileName.
constexpr char HelpFileName[] = "Tarnwick.hlp";
constexpr char SettingsFileName[] = "Tarnwick.ini";
constexpr char GameLogFileName[] = "twgamelog.txt";
constexpr char QuickPlayFileName[] = "qpi.txt";
constexpr char StatisticsFileName[] = "twstats.txt";
constexpr char GameInProgressFileName[] = "twplaying.txt";

struct DataPathsRecord {
    char baseDirectory[DataPathSize];
    char helpFile[DataPathSize];
    char settingsFile[DataPathSize];
    char gameLogFile[DataPathSize];
    char quickPlayFile[DataPathSize];
    char dictionaryFile[9][DataPathSize];  // indexed by word length 3..8
    char answerListFile[DataPathSize];
    char statisticsFile[DataPathSize];
    char gameInProgressFile[DataPathSize];
};

extern DataPathsRecord DataPaths;

// Fills DataPaths from the working directory. A directory that cannot be had is
// reported and leaves an empty directory text (every path then starts at the root).
// A directory whose paths would not fit is reported and refused: every path stays
// empty and false is returned, and the program must end without touching a file.
bool BuildDataPaths();
// The one fatal message of the file layer: a dictionary file cannot be opened. The
// load that makes it fails, and the program ends. Sets fatalError, which start-up
// reads after the load; 0 at start and never cleared.
void ReportMissingFiles();
extern int32_t fatalError;
