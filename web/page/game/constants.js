// The page's fixed numbers: the picture, the data files, the ids the C++ side uses.

// Each bitmap's rectangle in sprites.png, in the order of the C++ Sprite list.
const SPRITES = /*SPRITES*/[];
const PICTURE_WIDTH = 662;
const PICTURE_HEIGHT = 461;
const BACK_WIDTH = 662;
const BACK_HEIGHT = 490;
const DATA_FOLDER = '/tarnwick/data';
const SHIPPED_DICTIONARIES = ['dic3.dat', 'dic4.dat', 'dic5.dat', 'dic6.dat', 'dic7.dat', 'dic8.dat'];
const SHIPPED_TEXTS = ['qpi.txt'];
const SOUNDS = {
  701: 'PuzzleSolved', 702: 'SolveRequested', 703: 'KeyWordComplete',
  704: 'StartUp', 705: 'OptionsAccepted', 706: 'NotInDictionary',
};
const Command = {
  NewPuzzle: 200, PauseResume: 201, SolvePuzzle: 202, Options: 203, Exit: 204, Help: 205,
  About: 206, ContactEmail: 207, ContactWeb: 208, ViewLog: 209, ExtendDictionary: 212,
  QuickPlay: 213,
};
const FUNCTION_KEYS = {
  F1: Command.NewPuzzle, F2: Command.PauseResume, F3: Command.Options,
  F4: Command.SolvePuzzle, F5: Command.ViewLog, F8: Command.ExtendDictionary,
};
const KEYS = { Backspace: 8, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };
const Msg = { OkCancel: 0x1, YesNo: 0x4, IconStop: 0x10, IconExclamation: 0x30 };
const Answer = { Ok: 1, Cancel: 2, Yes: 6, No: 7 };
