// What the page takes from the C++ side's headers and tables, made into its
// constants and texts modules, its menu bar and its static texts at build time:
//   resources/art.rc           each sound's file
//   resources/dialogs.rc       the dialogs' captions and their controls' texts
//   page_data.json             printed by web/generate/page_data.cpp: the command
//                              ids, key codes and sound ids, every text, the layout,
//                              the menu (resources/menu.h), the sprite order, the
//                              marks' and clues' tiles, the message boxes' flags,
//                              the canvas's surfaces, the game log's name and the
//                              data files a release ships (data/shipped.list)
import fs from 'node:fs';
import path from 'node:path';

function unescapeC(body) {
  return body.replace(/\\(["\\nt])/g, (m, c) => ({ n: '\n', t: '\t', '"': '"', '\\': '\\' })[c]);
}

function joinLiterals(text) {
  return [...text.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => unescapeC(m[1])).join('');
}

// resources/dialogs.rc: each template's caption and its controls' texts, by the
// template's and the control's names: { DLG_LOG: { caption, IDOK: 'OK', ... } }.
export function readDialogTemplates(rc) {
  const dialogs = {};
  let current = null;
  for (const line of rc.split('\n')) {
    const start = /^(DLG_\w+)\s+DIALOGEX\b/.exec(line);
    if (start) {
      current = dialogs[start[1]] = {};
      continue;
    }
    if (!current) continue;
    const caption = /^CAPTION\s+("(?:[^"\\]|\\.)*")/.exec(line);
    if (caption) current.caption = joinLiterals(caption[1]);
    const control = /^\s*CONTROL\s+("(?:[^"\\]|\\.)*")\s*,\s*(\w+)\s*,/.exec(line);
    if (control) current[control[2]] = joinLiterals(control[1]);
    if (/^END\b/.test(line)) current = null;
  }
  return dialogs;
}

export function readPageInputs(source, pageDataFile) {
  const read = (name) => fs.readFileSync(path.join(source, name), 'utf8');
  const data = JSON.parse(fs.readFileSync(pageDataFile, 'utf8'));
  const sounds = {};
  for (const match of read('resources/art.rc').matchAll(/^(IDS_SOUND_\w+)\s+SOUND_RESOURCE_TYPE\s+"sounds\/(\w+)\.wav"/gm)) {
    if (!(match[1] in data.soundIds)) throw new Error(`resources/art.rc: ${match[1]} is no sound the page knows`);
    sounds[data.soundIds[match[1]]] = match[2];
  }
  return {
    commands: data.commands,
    keys: data.keys,
    sounds,
    texts: data.texts,
    dialogs: readDialogTemplates(read('resources/dialogs.rc')),
    shipped: data.shipped.map(([name, kind]) => ({ name, kind })),
    gameLogFile: data.gameLogFile,
    surfaces: data.surfaces,
    layout: data.layout,
    menu: data.menu,
    sprites: data.sprites,
    messageBox: data.messageBox,
    boxes: data.boxes,
    dictionaryEditLimit: data.dictionaryEditLimit,
    legend: data.legend,
    options: data.options,
    board: data.board,
  };
}

// The menu's items (not its popups and separators), nested popups included.
function menuItemsOf(menu) {
  return menu.flatMap((item) => (item && item.items ? menuItemsOf(item.items) : item ? [item] : []));
}

// A menu item's caption as a button or a title shows it: no access mark, no ellipsis.
function plainCaption(item) {
  return item.text.replace(/&/g, '').replace(/\.\.\.$/, '');
}

const header = '// Made at build time by web/tools/page_constants.mjs from the C++ headers and tables.\n\n';

// The page's constants module (constants.js, which the page's modules import).
export function constantsModule(inputs, spritePlaces) {
  const functionKeys = {};
  for (const item of menuItemsOf(inputs.menu)) {
    if (item.key) functionKeys[item.key] = item.command;
  }
  const { layout } = inputs;
  const shipped = (kind) => inputs.shipped.filter((file) => file.kind === kind).map((file) => file.name);
  const line = (name, value, comment) => `${comment ? `// ${comment}\n` : ''}export const ${name} = ${JSON.stringify(value)};\n`;
  return header +
    line('SPRITES', spritePlaces, "Each bitmap's rectangle in sprites.png, in the order of the C++ Sprite list.") +
    line('LEGEND', inputs.legend, 'The marks and clues as the board draws them: [sprite, x, y, width, height].') +
    line('PICTURE_WIDTH', layout.pictureWidth) +
    line('PICTURE_HEIGHT', layout.pictureHeight) +
    line('BACK_WIDTH', layout.backBufferWidth) +
    line('BACK_HEIGHT', layout.backBufferHeight) +
    line('ENTRY_STRIP', [layout.entryStripX, layout.entryOriginY, layout.entryStripWidth, layout.entryHeight],
      "The entry line's strip, where the cursor's box lies: x, y, width, height.") +
    line('CLOCK_FACE_X', [layout.gameClockFaceX, layout.wordClockFaceX], "The game clock's and the word clock's left edges.") +
    line('SHIPPED_DICTIONARIES', shipped('words')) +
    line('SHIPPED_TEXTS', shipped('text')) +
    line('GAME_LOG_FILE', inputs.gameLogFile) +
    line('Surface', inputs.surfaces, "The canvas's surfaces, by the numbers the drawing calls pass.") +
    line('SOUNDS', inputs.sounds, "Each cue's file in sounds/, by its id.") +
    line('Command', inputs.commands) +
    line('FUNCTION_KEYS', functionKeys, 'The keys of the menu, as the browser names them.') +
    line('Key', inputs.keys, 'The keys the game takes, by the numbers it knows them by.') +
    line('Msg', inputs.messageBox, "The message boxes' flags and answers.") +
    line('Box', inputs.boxes, 'The boxes the game asks the page to open.') +
    line('Board', inputs.board, "The board-state record's bands, clue values (1 to LastCountClue stand for 0 and up) and blank square.");
}

// The page's texts module (texts.js): each text an export of its own, so that the
// page's script carries only the texts it uses (imported as Texts.Name).
export function textsModule(inputs) {
  return header + Object.entries(inputs.texts).map(([name, text]) => {
    if (!/^[A-Z][A-Za-z0-9]*$/.test(name)) throw new Error(`the text ${name} cannot be named in JavaScript as it is`);
    return `export const ${name} = ${JSON.stringify(text)};\n`;
  }).join('');
}

function escapeHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// "E&xit" -> "E<u>x</u>it"
function accessHtml(text) {
  return escapeHtml(text).replace(/&amp;(.)/, '<u>$1</u>');
}

// The menu bar's HTML: a title per popup, its items, and the one nested popup.
export function menuHtml(menu) {
  const idOf = (text) => 'menu-' + text.replace(/&/g, '').split(/\s+/)[0].toLowerCase();
  const items = (list, indent) => list.map((item) => {
    if (item === null) return `${indent}<hr role="separator">`;
    if (item.items) {
      const id = idOf(item.text);
      return `${indent}<div class="submenu">\n` +
        `${indent}  <button role="menuitem" id="${id}" aria-haspopup="menu" aria-expanded="false" aria-controls="${id}-items"><span>${accessHtml(item.text)}</span><span class="arrow" aria-hidden="true">&#9656;</span></button>\n` +
        `${indent}  <div class="menu-items" id="${id}-items" role="menu" aria-labelledby="${id}" hidden>\n` +
        items(item.items, indent + '    ') + '\n' +
        `${indent}  </div>\n${indent}</div>`;
    }
    const right = item.key || item.note;
    const grayed = item.grayed ? ' disabled aria-disabled="true"' : '';
    return `${indent}<button role="menuitem" data-command="${item.command}"${grayed}><span>${accessHtml(item.text)}</span>` +
      `${right ? `<kbd>${escapeHtml(right)}</kbd>` : ''}</button>`;
  }).join('\n');
  return menu.map((popup) => {
    const id = idOf(popup.text);
    return '      <div class="menu">\n' +
      `        <button class="menu-title" id="${id}" role="menuitem" aria-haspopup="menu" aria-expanded="false" aria-controls="${id}-items">${accessHtml(popup.text)}</button>\n` +
      `        <div class="menu-items" id="${id}-items" role="menu" aria-labelledby="${id}" hidden>\n` +
      items(popup.items, '          ') + '\n' +
      '        </div>\n      </div>';
  }).join('\n');
}

// The options dialog's radio buttons, as the core offers them: [value, control, group]
// each, the control's text from the dialog's template (IDC_OPTIONS_<control>), a rule
// between groups of ranges as wide, all named as their fieldset is (size or range).
function optionsHtml(name, choices, indent) {
  return choices.map(([value, control, group], index) =>
    (index > 0 && group !== choices[index - 1][2] ? `${indent}<hr>\n` : '') +
    `${indent}<label><input type="radio" name="${name}" value="${value}"> {{Rc.DLG_OPTIONS.IDC_OPTIONS_${control}}}</label>`)
    .join('\n');
}

// index.html as written names commands, keys and texts: data-command="NewPuzzle"
// (a toolbar button, which takes its title and grayed state from the menu),
// data-key="Backspace", {{Texts.Name}}, {{Menu.Name}} for a command's menu caption, and {{Rc.DLG_NAME}} / {{Rc.DLG_NAME.CONTROL}}
// for a dialog template's caption and a control's text. Each becomes its value; a
// name that the headers do not hold stops the build.
export function fillPage(html, inputs) {
  const menuItems = new Map(menuItemsOf(inputs.menu).map((item) => [item.command, item]));
  const need = (table, name, what) => {
    if (!(name in table)) throw new Error(`index.html names ${what} ${name}, which the headers do not hold`);
    return table[name];
  };
  return html
    .replace('<!--MENU-->', () => menuHtml(inputs.menu))
    .replace('<!--SIZES-->', () => optionsHtml('size', inputs.options.sizes.map((size) => [String(size), `SIZE_${size}`, 0]), '          '))
    .replace('<!--RANGES-->', () => optionsHtml('range', inputs.options.ranges.map(([shortest, longest]) =>
      [`${shortest}-${longest}`, `RANGE_${shortest}_${longest}`, longest - shortest]), '        '))
    .replace(/<button data-command="([A-Za-z]+)"([^>]*)>/g, (m, name, rest) => {
      const command = need(inputs.commands, name, 'the command');
      const item = menuItems.get(command);
      const title = item ? ` title="${escapeHtml(plainCaption(item))}${item.key ? ` (${item.key})` : ''}"` : '';
      return `<button data-command="${command}"${rest}${title}${item && item.grayed ? ' disabled' : ''}>`;
    })
    .replace(/data-key="([A-Za-z]+)"/g, (m, name) => `data-key="${need(inputs.keys, name, 'the key')}"`)
    .replace('{{DictionaryEditLimit}}', String(inputs.dictionaryEditLimit))
    .replace('{{PictureWidth}}', String(inputs.layout.pictureWidth))
    .replace('{{PictureHeight}}', String(inputs.layout.pictureHeight))
    .replace(/\{\{Menu\.([A-Za-z]+)\}\}/g, (m, name) => {
      const item = menuItems.get(need(inputs.commands, name, 'the command'));
      if (!item) throw new Error(`index.html names the menu item ${name}, which the menu does not hold`);
      return escapeHtml(plainCaption(item));
    })
    .replace(/\{\{Texts\.(\w+)\}\}/g, (m, name) => escapeHtml(need(inputs.texts, name, 'the text')))
    .replace(/\{\{Rc\.(DLG_\w+?)(?:\.(\w+))?\}\}/g, (m, dialog, control) =>
      escapeHtml(need(need(inputs.dialogs, dialog, 'the dialog template'), control || 'caption',
        `${dialog}'s`)));
}
