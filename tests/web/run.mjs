// The browser tests: serves dist/web, runs every test (or those whose name holds
// the first argument) in Debian's headless Chromium, and prints its summary.
import { runTests, serve } from './harness.mjs';
import './game_test.mjs';
import './store_test.mjs';
import './puzzles_test.mjs';
import './screens_test.mjs';
import './access_test.mjs';
import './howto_test.mjs';
import './resume_test.mjs';
import './small_screens_test.mjs';
import './start_panel_test.mjs';

const server = await serve();
let result;
try {
  result = await runTests(server.url, process.argv[2]);
} finally {
  server.stop();
}
console.log(`browser: ${result.passed} passed, ${result.failed} failed`);
process.exit(result.failed === 0 && result.passed > 0 ? 0 : 1);
