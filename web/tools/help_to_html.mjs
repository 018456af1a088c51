// The help document (data/Tarnwick.hlp, RTF) as one HTML page, made at build time
// so that the two never drift. It reads the RTF the help is written in: paragraphs
// with their spacing, indents and alignment, bold, italic, colour and the fixed-pitch
// font, bullets and tabs. Headings are the paragraphs kept with the next; a numbered
// heading gets an anchor that its line of the contents links to.

const decoder = new TextDecoder('windows-1252');

function escapeHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}

// Tokens: '{', '}', control words {word, param}, and text.
function* tokens(rtf) {
  let i = 0;
  while (i < rtf.length) {
    const c = rtf[i];
    if (c === '{' || c === '}') {
      yield c;
      i++;
    } else if (c === '\\') {
      const next = rtf[i + 1];
      if (/[a-zA-Z]/.test(next)) {
        const match = /^\\([a-zA-Z]+)(-?\d+)? ?/.exec(rtf.slice(i, i + 40));
        yield { word: match[1], param: match[2] === undefined ? null : Number(match[2]) };
        i += match[0].length;
      } else if (next === "'") {
        yield { text: decoder.decode(Uint8Array.of(parseInt(rtf.substr(i + 2, 2), 16))) };
        i += 4;
      } else {
        // \{ \} \\ and the like stand for themselves; \~ is a no-break space.
        yield { text: next === '~' ? '\u00a0' : next };
        i += 2;
      }
    } else if (c === '\r' || c === '\n') {
      i++;
    } else {
      let j = i;
      while (j < rtf.length && !'{}\\\r\n'.includes(rtf[j])) j++;
      yield { text: rtf.slice(i, j) };
      i = j;
    }
  }
}

const skippedGroups = new Set(['fonttbl', 'colortbl', 'info', 'stylesheet', '*']);

export function rtfToHtml(bytes) {
  const rtf = decoder.decode(bytes);
  const colours = [null];
  const colourTable = /\{\\colortbl\s*;([^}]*)\}/.exec(rtf);
  if (colourTable) {
    for (const entry of colourTable[1].split(';')) {
      const m = /\\red(\d+)\\green(\d+)\\blue(\d+)/.exec(entry);
      if (m) colours.push(`rgb(${m[1]}, ${m[2]}, ${m[3]})`);
    }
  }
  const titleMatch = /\\title ([^}]*)\}/.exec(rtf);
  const title = titleMatch ? titleMatch[1] : 'Help';

  const paragraphs = [];
  let para = null;
  const freshPara = () => ({ centred: false, keep: false, leftIndent: 0, firstIndent: 0,
    before: 0, after: 0, runs: [] });
  let state = { bold: false, italic: false, colour: 0, font: 0, size: 24 };
  const stack = [];
  let skipDepth = 0;
  let depth = 0;
  let paraProps = freshPara();
  let firstInGroup = false;

  const addText = (text) => {
    if (!para) para = { ...paraProps, runs: [] };
    para.runs.push({ text, ...state });
  };

  for (const token of tokens(rtf)) {
    if (token === '{') {
      stack.push({ ...state });
      depth++;
      firstInGroup = true;
      continue;
    }
    if (token === '}') {
      if (skipDepth && depth === skipDepth) skipDepth = 0;
      state = stack.pop() || state;
      depth--;
      continue;
    }
    const wasFirst = firstInGroup;
    firstInGroup = false;
    if (skipDepth) continue;
    if (token.word !== undefined) {
      const { word, param } = token;
      if (wasFirst && skippedGroups.has(word)) {
        skipDepth = depth;
        continue;
      }
      switch (word) {
        case 'pard': paraProps = freshPara(); break;
        case 'qc': paraProps.centred = true; break;
        case 'keepn': paraProps.keep = true; break;
        case 'li': paraProps.leftIndent = param; break;
        case 'fi': paraProps.firstIndent = param; break;
        case 'sb': paraProps.before = param; break;
        case 'sa': paraProps.after = param; break;
        case 'b': state.bold = param !== 0; break;
        case 'i': state.italic = param !== 0; break;
        case 'cf': state.colour = param || 0; break;
        case 'f': state.font = param || 0; break;
        case 'fs': state.size = param || 24; break;
        case 'plain': state = { bold: false, italic: false, colour: 0, font: 0, size: 24 }; break;
        case 'tab': addText('\t'); break;
        case 'bullet': addText('\u2022'); break;
        case 'line': addText('\n'); break;
        case 'par':
          if (!para) para = { ...paraProps, runs: [] };
          paragraphs.push(para);
          para = null;
          break;
        default: break;
      }
      continue;
    }
    if (depth >= 1) addText(token.text);
  }

  const twips = (value) => `${(value / 20).toFixed(0)}pt`;
  const plain = (p) => p.runs.map((r) => r.text).join('').replace(/\t/g, ' ').trim();
  const anchorOf = (text) => {
    const m = /^(\d+)\.\s/.exec(text);
    return m ? `section-${m[1]}` : null;
  };

  const runsHtml = (runs, inHeading) => {
    let html = '';
    for (const run of runs) {
      let text = escapeHtml(run.text);
      if (!text) continue;
      text = text.replace(/\t/g, ' ');
      const styles = [];
      if (!inHeading && run.colour && colours[run.colour]) styles.push(`color: ${colours[run.colour]}`);
      let open = '';
      let close = '';
      if (run.font === 2) { open += '<code>'; close = '</code>' + close; }
      if (run.bold && !inHeading) { open += '<strong>'; close = '</strong>' + close; }
      if (run.italic) { open += '<em>'; close = '</em>' + close; }
      if (styles.length) { open = `<span style="${styles.join('; ')}">` + open; close += '</span>'; }
      html += open + text + close;
    }
    return html;
  };

  const body = [];
  let inList = false;
  for (const p of paragraphs) {
    const text = plain(p);
    const size = p.runs.length ? p.runs[0].size : 24;
    const isBullet = p.runs.length > 0 && p.runs[0].text === '\u2022';
    if (!isBullet && inList) {
      body.push('</ul>');
      inList = false;
    }
    if (!text) continue;
    if (p.centred && size >= 36) {
      body.push(`<h1>${runsHtml(p.runs, true)}</h1>`);
    } else if (p.keep) {
      const level = size >= 28 ? 2 : 3;
      const anchor = level === 2 ? anchorOf(text) : null;
      body.push(`<h${level}${anchor ? ` id="${anchor}"` : ''}>${runsHtml(p.runs, true)}</h${level}>`);
    } else if (isBullet) {
      if (!inList) {
        body.push('<ul>');
        inList = true;
      }
      const rest = p.runs.slice(1);
      if (rest.length && rest[0].text === '\t') rest.shift();
      body.push(`<li>${runsHtml(rest, false)}</li>`);
    } else {
      const m = /^(\d+)\.\t(.*)$/.exec(p.runs.map((r) => r.text).join(''));
      const styles = [];
      if (p.centred) styles.push('text-align: center');
      if (p.leftIndent) styles.push(`margin-left: ${twips(p.leftIndent)}`);
      if (p.before) styles.push(`margin-top: ${twips(p.before)}`);
      if (p.after) styles.push(`margin-bottom: ${twips(p.after)}`);
      const style = styles.length ? ` style="${styles.join('; ')}"` : '';
      if (m && p.leftIndent) {
        // A line of the contents: it links to its numbered heading.
        body.push(`<p class="contents"${style}><a href="#section-${m[1]}">${m[1]}. ${escapeHtml(m[2])}</a></p>`);
      } else {
        body.push(`<p${style}>${runsHtml(p.runs, false)}</p>`);
      }
    }
  }
  if (inList) body.push('</ul>');

  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<link rel="icon" href="favicon.ico">
<style>
body { margin: 0 auto; max-width: 46em; padding: 1em 1.5em 3em; background: #fff; color: #111;
  font: 17px/1.45 "Times New Roman", "Liberation Serif", serif; }
h1, h2, h3 { font-family: Arial, "Liberation Sans", sans-serif; color: rgb(0, 0, 128); }
h1 { text-align: center; font-size: 2em; margin: 0.3em 0 0.1em; }
h2 { font-size: 1.4em; margin: 1.4em 0 0.4em; }
h3 { font-size: 1.1em; color: #111; margin: 1em 0 0.3em; }
p, li { margin: 0.35em 0; }
p.contents { margin: 0.1em 0 0.1em 2em; font-family: Arial, "Liberation Sans", sans-serif; }
code { font: 0.9em "Courier New", "Liberation Mono", monospace; }
ul { padding-left: 1.6em; }
</style>
</head>
<body>
<main>
${body.join('\n')}
</main>
</body>
</html>
`;
}
