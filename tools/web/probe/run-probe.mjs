// Serves the probe's build folder with tools/web/serve.mjs, opens it in headless Chromium through
// puppeteer-core and waits for the probe's verdict; exits 0 only on "PROBE PASS" in a
// cross-origin isolated page.
//
//   node run-probe.mjs --browser PATH --page BUILD/probe.html [--timeout SECONDS]
import path from 'node:path';

import { launchChromium } from '../chromium.mjs';
import { startServer } from '../serve.mjs';

function parseArgs(args) {
  const options = { timeout: 120 };
  for (let i = 0; i < args.length; i += 2) {
    const [flag, value] = [args[i], args[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--browser') options.browser = value;
    else if (flag === '--page') options.page = value;
    else if (flag === '--timeout') options.timeout = Number(value);
    else throw new Error(`unknown flag ${flag}`);
  }
  if (!options.browser || !options.page || !(options.timeout > 0)) {
    throw new Error('usage: run-probe.mjs --browser PATH --page FILE.html [--timeout SECONDS]');
  }
  return options;
}

async function run({ browser: executablePath, page: pageFile, timeout }) {
  const { server, url } = await startServer(path.dirname(pageFile));
  let browser;
  try {
    browser = await launchChromium(executablePath);
    const page = await browser.newPage();
    const verdict = new Promise((resolve) => {
      page.on('console', (message) => {
        const text = message.text();
        console.log(`  ${text}`);
        if (/^PROBE (PASS|FAIL)/.test(text)) resolve(text.startsWith('PROBE PASS'));
      });
      page.on('pageerror', (error) => {
        console.log(`  page error: ${error.message}`);
        resolve(false);
      });
    });
    const timer = new Promise((resolve) =>
      setTimeout(() => {
        console.log(`  no verdict within ${timeout} s`);
        resolve(false);
      }, timeout * 1000).unref(),
    );
    console.log(`probe: ${await browser.version()} at ${url}${path.basename(pageFile)}`);
    await page.goto(url + path.basename(pageFile));
    const isolated = await page.evaluate(() => globalThis.crossOriginIsolated === true);
    if (!isolated) console.log('  the page is not cross-origin isolated: no SharedArrayBuffer');
    const passed = await Promise.race([verdict, timer]);
    return passed && isolated;
  } finally {
    await browser?.close();
    server.close();
  }
}

try {
  const passed = await run(parseArgs(process.argv.slice(2)));
  console.log(passed ? 'probe: passed in headless Chromium' : 'probe: FAILED');
  process.exit(passed ? 0 : 1);
} catch (error) {
  console.error(`probe: ${error.message}`);
  process.exit(2);
}
