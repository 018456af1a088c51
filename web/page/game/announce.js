// The page's one live region: the message line's notices, a solved puzzle and the
// share button's answer, each said once for each time it is given.

// A live region says what is added to it: a new paragraph each time, so that the
// same words twice are said twice.
export function announce(text) {
  const line = document.createElement('p');
  line.textContent = text;
  document.getElementById('announce').replaceChildren(line);
}
