// The browser version's performance in headless Chromium, against its goals (a benchmark, not a test:
// it reports, and fails nothing):
//   download   what a player whose language is Latin-written fetches to play, brotli-compressed   <= 3 MB
//   start      the page's start to the end of the game's first frame, on loopback (median)      <= 500 ms
//   work       the game's work per frame in a bot session with a window, 99th percentile        <= 4 ms
//   rate       animation frames a second in that session, and the share of frames that came late
//
//   node bench.mjs --browser PATH --repo DIR [--loads N] [--frames N]
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

import { launchChromium } from './chromium.mjs';
import { startServer } from './serve.mjs';

function parseArgs(args) {
  const options = { loads: 5, frames: 1800 };
  for (let i = 0; i < args.length; i += 2) {
    const [flag, value] = [args[i], args[i + 1]];
    if (flag === '--browser') options.browser = value;
    else if (flag === '--repo') options.repo = value;
    else if (flag === '--loads') options.loads = Number(value);
    else if (flag === '--frames') options.frames = Number(value);
    else throw new Error(`unknown flag ${flag}`);
  }
  if (!options.browser || !options.repo) throw new Error('usage: bench.mjs --browser PATH --repo DIR [--loads N] [--frames N]');
  return options;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function brotliSize(file) {
  const bytes = await readFile(file);
  return brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}

// Every file of the page's own site a load fetched, and each one's size brotli-compressed.
async function download(browser, url, web) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const files = new Set();
  page.on('requestfinished', (request) => {
    const address = new URL(request.url());
    if (address.origin + '/' === url && !address.pathname.startsWith('/cdn/')) files.add(address.pathname);
  });
  await page.goto(url + '?language=en&no-render&frames=60');
  await page.waitForFunction(() => window.pello.exitStatus !== null, { timeout: 60000 });
  await context.close();
  const sizes = {};
  for (const file of files) sizes[file === '/' ? '/index.html' : file] = await brotliSize(path.join(web, file === '/' ? 'index.html' : file));
  return sizes;
}

async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.goto(url + '?language=en');
  await page.waitForFunction(() => window.pello.firstFrameMs !== null, { timeout: 30000 });
  const ms = await page.evaluate(() => window.pello.firstFrameMs);
  await context.close();
  return ms;
}

// A bot session with a window on the phone: the game's own work per frame (its summary) and the page's
// animation frames as the browser ran them.
async function session(browser, url, frames) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.evaluateOnNewDocument(() => {
    window.frameTimes = [];
    const tick = (time) => {
      window.frameTimes.push(time);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  await page.goto(url + `?autoplay&seed=7&frames=${frames}&summary`);
  await page.waitForFunction(() => window.pello.exitStatus !== null, { timeout: frames * 100 });
  const { summary, first, times } = await page.evaluate(() => ({
    summary: window.pello.summary,
    first: window.pello.firstFrameMs,
    times: window.frameTimes,
  }));
  await context.close();
  const played = times.filter((time) => time >= first);
  const gaps = played.slice(1).map((time, i) => time - played[i]);
  const seconds = (played[played.length - 1] - played[0]) / 1000;
  return {
    frameMs: summary.frameMs,
    fps: gaps.length / seconds,
    late: gaps.filter((gap) => gap > 1.5 * (1000 / 60)).length / gaps.length,
  };
}

async function main() {
  const { browser: executablePath, repo, loads, frames } = parseArgs(process.argv.slice(2));
  const web = path.join(repo, 'build/web');
  const { url, close } = await startServer(web, 0, () => {}, {
    content: { server: path.join(repo, 'build/content_server'), folder: path.join(repo, 'content') },
  });
  const browser = await launchChromium(executablePath);
  try {
    console.log(`web bench: ${await browser.version()}, ${url}`);
    const sizes = await download(browser, url, web);
    const total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
    for (const [file, size] of Object.entries(sizes)) console.log(`  ${file.padEnd(18)} ${(size / 1024).toFixed(0).padStart(6)} KB brotli`);
    console.log(`download (Latin-language player, brotli)  ${(total / 1048576).toFixed(2)} MB   goal <= 3 MB`);

    const starts = [];
    for (let i = 0; i < loads; ++i) starts.push(await firstFrame(browser, url));
    console.log(`first frame after page start             ${median(starts).toFixed(0)} ms median of ${loads} ` +
                `(${starts.map((ms) => ms.toFixed(0)).join(', ')})   goal <= 500 ms`);

    const play = await session(browser, url, frames);
    console.log(`work per frame, ${frames} frames of a bot    p50 ${play.frameMs.p50} ms, p99 ${play.frameMs.p99} ms, ` +
                `max ${play.frameMs.max} ms   goal p99 <= 4 ms`);
    console.log(`animation frames                          ${play.fps.toFixed(1)} a second, ` +
                `${(play.late * 100).toFixed(1)} % late   goal a steady 60`);
  } finally {
    await browser.close();
    close();
  }
}

// A signal ends the run the usual way, so the servers it started go with it.
for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => process.exit(130));

main().catch((error) => {
  console.error(`web bench: ${error.stack}`);
  process.exit(2);
});
