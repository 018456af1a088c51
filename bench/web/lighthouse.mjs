// A Lighthouse audit of the built page (dist/web) served by web/tools/serve.mjs, with
// the desktop and the mobile preset, in Debian's Chromium (CHROME_PATH), three runs of
// each; prints each run's four scores and the figures of its performance, then whether
// each preset is within its goal: 100 in every category and no layout shift, in every
// run. Beside the benchmark, not in the tests:
//   bench/web/lighthouse [RUNS] [OTHER_BUILD]
// OTHER_BUILD (an older dist/web) is audited in the same rounds, alternating, so that
// the two builds are compared on the same machine. TARNWICK_LIGHTHOUSE_REPORTS=folder
// keeps each run's full report (JSON) there, for its long tasks, requests and so on.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { CHROMIUM_FLAGS, dist, serve } from '../../tests/web/harness.mjs';

const runs = Number(process.argv[2] || 3);
const builds = [{ name: 'this build', folder: dist }];
if (process.argv[3]) builds.push({ name: 'other build', folder: path.resolve(process.argv[3]) });
const reports = process.env.TARNWICK_LIGHTHOUSE_REPORTS;
if (reports) fs.mkdirSync(reports, { recursive: true });

const verdict = (within) => (within ? 'within goal' : 'OVER GOAL');
for (const build of builds) build.server = await serve(build.folder);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-lighthouse-'));
let failed = false;
try {
  for (const [preset, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
    for (const build of builds) build.results = [];
    for (let run = 1; run <= runs; run++) {
      for (const build of builds) {
        // A fresh browser and profile each: nothing kept from the run before.
        const chrome = await chromeLauncher.launch({
          chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
          chromeFlags: [...CHROMIUM_FLAGS, '--headless=new'],
          userDataDir: fs.mkdtempSync(path.join(profile, preset + '-')),
        });
        try {
          const result = await lighthouse(build.server.url, { port: chrome.port, output: 'json', logLevel: 'error' }, config);
          const { categories, audits } = result.lhr;
          if (reports) {
            const tag = builds.length > 1 ? `-${build.name.split(' ')[0]}` : '';
            fs.writeFileSync(path.join(reports, `${preset}${tag}-${run}.json`), JSON.stringify(result.lhr));
          }
          const scores = Object.values(categories).map((c) => Math.round(c.score * 100));
          const shift = audits['cumulative-layout-shift'].numericValue;
          build.results.push({ scores, shift });
          const label = builds.length > 1 ? `${build.name}, ` : '';
          console.log(`${preset} (${label}run ${run}): ` +
            Object.values(categories).map((c, i) => `${c.title} ${scores[i]}`).join(', '));
          const figures = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
            'cumulative-layout-shift'].map((id) => `${audits[id].title.toLowerCase()} ${audits[id].displayValue}`);
          console.log(`  ${figures.join(', ')}`);
          // What blocks: each long task at the preset's CPU, by the script it ran for.
          const tasks = audits['long-tasks']?.details?.items || [];
          if (tasks.length) {
            console.log(`  long tasks: ${tasks.map((task) => `${Math.round(task.duration)} ms ` +
              `(${task.url === 'Unattributable' ? 'unattributed' : new URL(task.url).pathname})`).join(', ')}`);
          }
          const missed = Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 &&
            ['binary', 'numeric', 'metricSavings'].includes(a.scoreDisplayMode)).map((a) => a.title);
          if (missed.length) console.log(`  below 90: ${missed.join('; ')}`);
        } finally {
          await chrome.kill();
        }
      }
    }
    for (const build of builds) {
      const perfect = build.results.every((r) => r.scores.every((score) => score === 100));
      const still = build.results.every((r) => r.shift === 0);
      const lowest = Math.min(...build.results.map((r) => r.scores[0]));
      const label = builds.length > 1 ? ` (${build.name})` : '';
      console.log(`${preset}${label}: 100 in every category in all ${runs} runs: ${verdict(perfect)} ` +
        `(lowest performance ${lowest}); no layout shift in any run: ${verdict(still)}`);
    }
  }
} catch (error) {
  failed = true;
  console.error(error);
} finally {
  for (const build of builds) build.server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
