// A Lighthouse audit of the built page (dist/web) served by web/tools/serve.mjs, with
// the desktop and the mobile preset, in Debian's Chromium (CHROME_PATH); prints each
// preset's four scores and the figures of its performance. Beside the benchmark, not
// in the tests: bench/web/lighthouse
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { CHROMIUM_FLAGS, serve } from '../../tests/web/harness.mjs';

const server = await serve();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-lighthouse-'));
let failed = false;
try {
  for (const [preset, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
    // A fresh browser and profile each: nothing kept from the run before.
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
      chromeFlags: [...CHROMIUM_FLAGS, '--headless=new'],
      userDataDir: fs.mkdtempSync(path.join(profile, preset + '-')),
    });
    try {
      const result = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error' }, config);
      const { categories, audits } = result.lhr;
      const scores = Object.values(categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(', ');
      console.log(`${preset}: ${scores}`);
      const figures = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
        'cumulative-layout-shift'].map((id) => `${audits[id].title.toLowerCase()} ${audits[id].displayValue}`);
      console.log(`  ${figures.join(', ')}`);
      const missed = Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 &&
        ['binary', 'numeric', 'metricSavings'].includes(a.scoreDisplayMode)).map((a) => a.title);
      if (missed.length) console.log(`  below 90: ${missed.join('; ')}`);
    } finally {
      await chrome.kill();
    }
  }
} catch (error) {
  failed = true;
  console.error(error);
} finally {
  server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
